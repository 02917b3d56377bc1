#pragma once

#include "data/master/QuestEventTable.h"
#include "data/runtime/AbstractGroupData.h"

namespace vesper {

/// A story event: its commands in order.
class QuestEventData final : public AbstractGroupData<QuestEventMasterData> {
public:
    explicit QuestEventData(std::string key) : _key(std::move(key)) {}

    const std::string& key() const { return _key; }
    const std::vector<const QuestEventMasterData*>& events() const { return children(); }
    bool hasEnding() const;

private:
    std::string _key;
};

/// An event or a tutorial guide that waits for a moment of a quest.
class SeamlessEventData : public AbstractRuntimeData {
public:
    /// Where the quest stands.
    struct Param {
        /// From 1; 0 at the start and the end.
        uint32_t round = 0;
        uint32_t count = 0;
    };

    explicit SeamlessEventData(const SeamlessEventMasterData& master) : _master(&master) {}

    const SeamlessEventMasterData& master() const { return *_master; }
    SeamlessEventTiming timing() const { return _master->timing(); }
    TutorialGuideType guide() const { return _master->guide(); }
    /// Null for a guide alone.
    const QuestEventData* eventData() const;

    bool checkTiming(SeamlessEventTiming moment, Param param) const;

private:
    const SeamlessEventMasterData* _master;
};

}  // namespace vesper
