/*
 * Joins a mission's row with its quest's key and its position there, the two things `completed`
 * needs to find it in the player's record.
 */
#pragma once

#include "data/master/QuestTable.h"
#include "data/runtime/AbstractRuntimeData.h"

namespace vesper {

/// One of a quest's missions.
class MissionData : public AbstractRuntimeData {
public:
    MissionData(const QuestMissionMasterData& master, std::string questKey, uint32_t index)
        : _master(&master), _questKey(std::move(questKey)), _index(index) {}

    const QuestMissionMasterData& master() const { return *_master; }
    const std::string& questKey() const { return _questKey; }
    /// From 1.
    uint32_t index() const { return _index; }

    MissionType type() const { return _master->type(); }
    uint32_t value() const { return _master->value; }
    MissionRewardType rewardType() const { return _master->reward(); }
    const std::string& presentKey() const { return _master->present; }
    uint32_t rewardCount() const { return _master->count; }

    std::string description() const;
    /// Whether the player has ever achieved it.
    bool completed() const;

private:
    // The row is not owned and must outlive this object.
    const QuestMissionMasterData* _master;
    std::string _questKey;
    // `QuestData::add` passes the number of missions so far plus one, so the third row added gets
    // 3. The player's record is asked with the same number.
    uint32_t _index;
};

}  // namespace vesper
