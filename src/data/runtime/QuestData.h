#pragma once

#include "data/runtime/MissionData.h"
#include "data/runtime/QuestEventData.h"

#include <memory>

namespace vesper {

class DungeonData;
class EnemyData;

/// A round: the forms of one enemy, chained from `master()` along `next`.
class QuestRoundData {
public:
    explicit QuestRoundData(QuestRoundMasterData& row) : _master(&row), _finalMaster(&row) {}

    const QuestRoundMasterData& master() const { return *_master; }
    const QuestRoundMasterData& finalMaster() const { return *_finalMaster; }
    const std::string& enemy() const { return _master->enemy; }
    const RandomLevelParam& level() const { return _master->level; }

    /// Adds a further form.
    void combine(QuestRoundMasterData& row);

private:
    const QuestRoundMasterData* _master;
    QuestRoundMasterData* _finalMaster;
};

/// A quest, whose children are its rounds. What it says of the player's progress is worked out at each call.
class QuestData final : public AbstractGroupData<QuestRoundData> {
public:
    explicit QuestData(const QuestMasterData& master) : _master(&master) {}

    const QuestMasterData& master() const { return *_master; }
    const std::string& key() const { return _master->key; }
    std::string name() const;
    QuestType type() const { return _master->type(); }
    bool isOpening() const { return type() == QuestType::Opening; }
    bool isTutorial() const { return type() == QuestType::Tutorial; }
    bool isOpeningOrTutorial() const { return isOpening() || isTutorial(); }
    uint32_t point() const { return _master->point; }
    /// None or empty when the dungeon's applies.
    std::optional<BGMType> bgm() const { return _master->bgm(); }
    const std::string& background() const { return _master->background; }
    const std::string& foreground() const { return _master->foreground; }

    /// Null when the row names none.
    const DungeonData* dungeon() const;
    const QuestEventData* preEvent() const;
    const QuestEventData* postEvent() const;
    bool hasEvents() const { return preEvent() || postEvent(); }
    const std::vector<SeamlessEventData>& seamlessEvents() const { return _seamlessEvents; }

    const std::vector<const QuestRoundData*>& rounds() const { return children(); }
    const QuestRoundData* finalRound() const { return last(); }
    bool hasRandomEncounter() const;
    const std::vector<const QuestEncounterMasterData*>& encounters() const { return _encounters; }
    /// Draws an encounter by weight; null when there is none to draw.
    std::shared_ptr<EnemyBattleCharacterSpec> createNextRandomEnemySpec() const;
    /// Everyone who can be met, with repeats.
    std::vector<const EnemyData*> allEnemies() const;

    const std::vector<MissionData>& missions() const { return _missions; }
    uint32_t missionCount() const { return static_cast<uint32_t>(_missions.size()); }
    /// False for a quest without missions.
    bool completedMissions() const;

    /// The player has got far enough to see it.
    bool appeared() const;
    bool completed() const;
    /// The opening and the tutorials can be completed only once.
    bool available() const { return !isOpeningOrTutorial() || !completed(); }
    bool enabledCurrentLanguage() const;
    bool isEnableRegion(std::string_view langCode) const;

    using AbstractGroupData::add;
    /// Starts a round, or adds a form to the last one. A form that has no round to join is dropped.
    void add(QuestRoundMasterData& row);
    void add(const QuestEncounterMasterData& row) { _encounters.push_back(&row); }
    void add(const QuestMissionMasterData& row) { _missions.emplace_back(row, row.key, missionCount() + 1); }
    void add(const SeamlessEventData& event) { _seamlessEvents.push_back(event); }
    /// Keeps the seamless events, which come from another table.
    void clear() override;

private:
    const QuestMasterData* _master;
    std::vector<std::unique_ptr<QuestRoundData>> _rounds;
    std::vector<const QuestEncounterMasterData*> _encounters;
    std::vector<MissionData> _missions;
    std::vector<SeamlessEventData> _seamlessEvents;
};

}  // namespace vesper
