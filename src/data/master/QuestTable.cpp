/*
 * Describes the rows of the quest data to the Fields object, column by column, and trims their
 * plain strings after the XML has been read. The table's six row lists appear both in its fields
 * and in its children. Rows point at one another by key strings, and nothing here resolves them;
 * only an encounter goes further and can turn itself into an enemy spec.
 */
#include "data/master/QuestTable.h"

#include "data/runtime/BattleCharacterSpec.h"
#include "engine/core/Fields.h"

namespace vesper {

void DungeonMasterData::fields(Fields& f) {
    f("key", key);
    f("name", name);
    f("typeString", typeString);
    f("bgmString", bgmString);
    f("background", background);
    f("foreground", foreground);
    f("linksHome", linksHome);
    f("link", link);
}

void DungeonMasterData::onXmlDeserialized() {
    // The enum columns are absent because they are EnumField objects, not plain strings. `link` is
    // trimmed as one text here, and linkKeys() splits it into keys on each call.
    trimAscii(key, name, background, foreground, link);
}

void QuestMasterData::fields(Fields& f) {
    f("key", key);
    f("name", name);
    f("typeString", typeString);
    f("dungeon", dungeon);
    f("motivation", motivation);
    f("point", point);
    f("boss", boss);
    f("bgmString", bgmString);
    f("background", background);
    f("foreground", foreground);
    f("preEvent", preEvent);
    f("postEvent", postEvent);
    f("trigger", trigger);
    f("region", region);
}

void QuestMasterData::onXmlDeserialized() {
    trimAscii(key, name, dungeon, background, foreground, preEvent, postEvent, trigger, region);
}

// `next` has no entry, so it is neither read nor written through here and stays null until the
// rows are chained.
void QuestRoundMasterData::fields(Fields& f) {
    f("key", key);
    f("randomEncounter", randomEncounter);
    f("enemy", enemy);
    f("level", level);
    f("sequence", sequence);
    f("specialBoss", specialBoss);
}

AbstractMasterData::Children QuestRoundMasterData::children() {
    return childrenOf(level);
}

void QuestRoundMasterData::onXmlDeserialized() {
    // Rows with a nested `level` run the base version before trimming their own strings; the flat
    // rows do without it.
    AbstractMasterData::onXmlDeserialized();
    trimAscii(key, enemy);
}

void QuestEncounterMasterData::fields(Fields& f) {
    f("key", key);
    f("enemy", enemy);
    f("level", level);
    f("weight", weight);
}

AbstractMasterData::Children QuestEncounterMasterData::children() {
    return childrenOf(level);
}

void QuestEncounterMasterData::onXmlDeserialized() {
    AbstractMasterData::onXmlDeserialized();
    trimAscii(key, enemy);
}

void QuestMissionMasterData::fields(Fields& f) {
    f("key", key);
    f("typeString", typeString);
    f("value", value);
    f("rewardString", rewardString);
    f("present", present);
    f("count", count);
}

void QuestMissionMasterData::onXmlDeserialized() {
    trimAscii(key, present);
}

void QuestMissionLocaleMasterData::fields(Fields& f) {
    f("typeString", typeString);
    f("locale", locale);
}

void QuestMissionLocaleMasterData::onXmlDeserialized() {
    trimAscii(locale);
}

void QuestMasterDataContent::fields(Fields& f) {
    f("dungeons", dungeons);
    f("quests", quests);
    f("missions", missions);
    f("rounds", rounds);
    f("encounters", encounters);
    f("missionLocales", missionLocales);
}

AbstractMasterData::Children QuestMasterDataContent::children() {
    return childrenOf(dungeons, quests, missions, rounds, encounters, missionLocales);
}

std::shared_ptr<EnemyBattleCharacterSpec> QuestEncounterMasterData::createEnemySpec() const {
    // Picks the encounter overload, which passes false for the special boss flag and draws the
    // level anew, so two calls on one row may give different levels.
    return EnemyBattleCharacterSpec::create(*this);
}

}  // namespace vesper
