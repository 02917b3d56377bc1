#pragma once

#include "data/master/DataEnums.h"
#include "data/master/Params.h"

namespace vesper {

class EnemyBattleCharacterSpec;

/// A place on the world map.
struct DungeonMasterData : AbstractMasterData {
    std::string key;
    /// A Quest text.
    std::string name;
    EnumField<DungeonType> typeString;
    EnumField<BGMType> bgmString;
    std::string background;
    std::string foreground;
    /// The map draws a path from home to here.
    bool linksHome = false;
    /// The dungeons that the map draws a path to, one a line.
    std::string link;

    DungeonType type() const { return typeString.value(); }
    BGMType bgm() const { return bgmString.value(); }
    std::vector<std::string> linkKeys() const { return splitValues(link); }

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// A quest. Its rounds, encounters and missions are rows of their own.
struct QuestMasterData : AbstractMasterData {
    std::string key;
    /// A Quest text.
    std::string name;
    EnumField<QuestType> typeString;
    std::string dungeon;
    /// What it costs to depart.
    uint32_t motivation = 0;
    /// Scales the likability that a run earns.
    uint32_t point = 0;
    bool boss = false;
    /// Music and scenery that are left out are the dungeon's.
    EnumField<BGMType> bgmString;
    std::string background;
    std::string foreground;
    std::string preEvent;
    std::string postEvent;
    /// The quest whose completion makes this one appear. Left out, it is the quest above.
    std::string trigger;
    /// The languages in which the quest is offered, one code a line. Left out, it is all of them.
    std::string region;

    QuestType type() const { return typeString.value(); }
    std::optional<BGMType> bgm() const { return bgmString.optional(); }
    std::vector<std::string> regionLanguageCodes() const { return splitValues(region); }

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// A round of the quest `key`, or a further form of the enemy of the round above.
struct QuestRoundMasterData : AbstractMasterData {
    std::string key;
    /// The enemy is drawn from the quest's encounters instead.
    bool randomEncounter = false;
    std::string enemy;
    RandomLevelParam level;
    /// The row is a further form, fought as soon as the one above is beaten.
    bool sequence = false;
    bool specialBoss = false;
    /// The following form. Not a column: loading chains the rows.
    const QuestRoundMasterData* next = nullptr;

    void fields(Fields& f);
    Children children() override;
    void onXmlDeserialized() override;
};

/// An enemy that the random rounds of the quest `key` can bring.
struct QuestEncounterMasterData : AbstractMasterData {
    std::string key;
    std::string enemy;
    RandomLevelParam level;
    uint32_t weight = 0;

    /// At a freshly drawn level; null for an unknown enemy.
    std::shared_ptr<EnemyBattleCharacterSpec> createEnemySpec() const;

    void fields(Fields& f);
    Children children() override;
    void onXmlDeserialized() override;
};

/// A mission of the quest `key`.
struct QuestMissionMasterData : AbstractMasterData {
    std::string key;
    EnumField<MissionType> typeString;
    /// The threshold, for the kinds that have one.
    uint32_t value = 0;
    EnumField<MissionRewardType> rewardString;
    std::string present;
    /// How many presents, or how much money.
    uint32_t count = 0;

    MissionType type() const { return typeString.value(); }
    MissionRewardType reward() const { return rewardString.value(); }

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// How a kind of mission is described.
struct QuestMissionLocaleMasterData : AbstractMasterData {
    EnumField<MissionType> typeString;
    /// An Information text, which may use {value}.
    std::string locale;

    MissionType type() const { return typeString.value(); }

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// The Quest table. A mission, round or encounter without a key belongs to the quest of the row above.
struct QuestMasterDataContent : AbstractMasterData {
    std::vector<DungeonMasterData> dungeons;
    std::vector<QuestMasterData> quests;
    std::vector<QuestMissionMasterData> missions;
    std::vector<QuestRoundMasterData> rounds;
    std::vector<QuestEncounterMasterData> encounters;
    std::vector<QuestMissionLocaleMasterData> missionLocales;

    void fields(Fields& f);
    Children children() override;
};

class QuestMasterDataContainer final : public AbstractMasterDataContainerOf<QuestMasterDataContent> {};

}  // namespace vesper
