#pragma once

#include "data/save/BattleStatus.h"
#include "data/save/DungeonPlayStats.h"

namespace vesper {

class QuestData;

/// The run in progress. It is saved beside the player, so that closing the game does not end it.
class DungeonPlayData {
public:
    uint32_t version() const { return _version; }
    void setVersion(uint32_t version) { _version = version; }

    const std::string& questKey() const { return _questKey; }
    void setQuestKey(std::string key) { _questKey = std::move(key); }
    /// Null when the tables no longer have it.
    const QuestData* quest() const;

    /// The rounds that are over.
    uint32_t progress() const { return _progress; }
    void setProgress(uint32_t progress) { _progress = progress; }
    /// The player skipped the remaining battles.
    bool skipped() const { return _skipped; }
    void setSkipped(bool skipped) { _skipped = skipped; }
    /// Its result has been applied.
    bool completed() const { return _completed; }
    void setCompleted(bool completed) { _completed = completed; }

    /// Won so far, and not yet paid out.
    uint32_t money() const { return _money; }
    void setMoney(uint32_t money) { _money = money; }
    uint32_t exp() const { return _exp; }
    void setExp(uint32_t exp) { _exp = exp; }
    void resetRewards() { _money = _exp = 0; }

    /// Null until the player has entered the dungeon.
    const std::shared_ptr<PlayerBattleCharacterStatusLocalData>& status() const { return _status; }
    void setStatus(std::shared_ptr<PlayerBattleCharacterStatusLocalData> status) { _status = std::move(status); }
    DungeonPlayStats& stats() { return _stats; }
    void setStats(DungeonPlayStats stats) { _stats = std::move(stats); }

    void fields(Fields& f);

private:
    uint32_t _version = 0;
    std::string _questKey;
    uint32_t _progress = 0;
    bool _skipped = false;
    bool _completed = false;
    uint32_t _money = 0;
    uint32_t _exp = 0;
    std::shared_ptr<PlayerBattleCharacterStatusLocalData> _status;
    DungeonPlayStats _stats;
};

}  // namespace vesper
