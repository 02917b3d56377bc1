/*
 * Turns lists of master rows into the maps, groups and pointers of `RuntimeTables`. Most builders
 * first let a row with an empty link take the link of the row above, then look up the parent and
 * add the row to it, so parents have to be built before their children: quests before missions,
 * rounds and encounters, and dungeons before quests. Several results point into the content
 * instead of copying it. That content must therefore outlive the tables, and its lists must not be
 * resized afterwards.
 */
#include "data/runtime/TableBuilding.h"

#include <algorithm>

namespace vesper::TableBuilding {
namespace {

/// Fills each empty `link` from the row above, and gives the rows back.
template <class Row, class Link>
std::vector<Row>& inherit(std::vector<Row>& rows, Link Row::* link) {
    // The first row has nothing above it, so an empty link there stays empty. Going downwards lets
    // a filled link serve the next row too: "a", "", "", "b" becomes "a", "a", "a", "b".
    for (size_t i = 1; i < rows.size(); ++i) {
        if ((rows[i].*link).empty()) rows[i].*link = rows[i - 1].*link;
    }
    return rows;
}

/// Makes a value of each row and its position, filed under `key`.
template <class Key, class Value, class Row>
void enterWithPositions(OrderedMap<Key, Value>& table, const std::vector<Row>& rows, auto key) {
    uint32_t position = 0;
    // The position counts rows from 0 in table order, and it advances for each row whatever its
    // key is.
    for (const Row& row : rows) table.set(std::invoke(key, row), Value(row, position++));
}

/// Collects rows into one group for each key.
template <class Group, class Row>
void enterGrouped(KeyedTable<Group>& groups, std::vector<Row>& rows) {
    // Rows of one group need not be adjacent, because the group is looked up by key: a, b, a makes
    // two groups, the first with two rows.
    for (const Row& row : inherit(rows, &Row::key)) {
        if (!groups.contains(row.key)) groups.set(row.key, Group(row.key));
        groups.at(row.key).add(row);
    }
}

template <class Row>
void addToQuests(RuntimeTables& tables, std::vector<Row>& rows) {
    // The row type picks the overload of `QuestData::add`, so one loop serves missions, rounds and
    // encounters. Quests must already be in the table, or the rows find no parent and are skipped.
    for (Row& row : inherit(rows, &Row::key)) {
        if (QuestData* quest = tables.quests.find(row.key)) quest->add(row);
    }
}

// The pointers refer to the elements of `rows` itself, so they last only as long as that vector
// keeps its storage.
template <class Row>
std::vector<const Row*> pointersTo(const std::vector<Row>& rows) {
    std::vector<const Row*> pointers;
    for (const Row& row : rows) pointers.push_back(&row);
    return pointers;
}

template <class Row>
std::vector<const Row*> byBaseLevel(const std::vector<Row>& rows) {
    std::vector<const Row*> sorted = pointersTo(rows);
    // Only the pointers are sorted, and the rows stay where they are. The sort is stable, so rows
    // of equal level keep their table order: levels 5, 1, 5 become 1, then the first 5, then the
    // second.
    std::ranges::stable_sort(sorted, {}, &Row::baseLevel);
    return sorted;
}

void fillIfEmpty(std::string& text, const std::string& above) {
    if (text.empty()) text = above;
}

void fillIfEmpty(LikesOrDislikesMasterData& foods, const LikesOrDislikesMasterData& above) {
    // Each place is filled separately, so a row can change one food and inherit the other two.
    fillIfEmpty(foods.first, above.first);
    fillIfEmpty(foods.second, above.second);
    fillIfEmpty(foods.third, above.third);
}

void buildMagicSpecs(RuntimeTables& tables, std::vector<MagicSpecMasterData>& rows) {
    for (const MagicSpecMasterData& row : inherit(rows, &MagicSpecMasterData::typeString)) {
        if (MagicData* magic = tables.magics.find(row.type())) magic->spec().add(row);
    }
    // This waits until all rows are in, and it also reaches the spirits that received none.
    for (auto& [type, magic] : tables.magics) magic.spec().refresh();
}

void buildMagicProfiles(RuntimeTables& tables, std::vector<MagicProfileMasterData>& rows) {
    const MagicProfileMasterData* above = nullptr;
    for (MagicProfileMasterData& row : inherit(rows, &MagicProfileMasterData::typeString)) {
        // The texts are inherited only within one spirit, so the first row of the next spirit
        // cannot pick up the comment or foods of the one before. The row above has been filled by
        // now, so a value carries down through several blank rows.
        if (above && above->type() == row.type()) {
            fillIfEmpty(row.comment, above->comment);
            fillIfEmpty(row.likes, above->likes);
            fillIfEmpty(row.dislikes, above->dislikes);
        }
        if (MagicData* magic = tables.magics.find(row.type())) magic->add(row);
        above = &row;
    }
}

void buildUnions(RuntimeTables& tables, const MagicSpecMasterDataContent& content) {
    // The list keeps table order, which `UnionRules` relies on when it picks a union. The
    // dictionary gives access by key to the same rows, and both point into the content.
    tables.unions = pointersTo(content.unionList);
    for (const UnionMasterData* row : tables.unions) tables.unionsDictionary.set(row->key, row);
    for (const UnionLocaleMasterData& row : content.unionLocaleList) tables.unionLocales.set(row.questKey, row);
}

void buildLikability(RuntimeTables& tables, const MagicSpecMasterDataContent& content) {
    tables.magicLikabilityLevels = byBaseLevel(content.likabilityLevelList);
    for (const MagicLikabilityPointMasterData& row : content.likabilityPointList) {
        if (MagicData* magic = tables.magics.find(row.magicType())) magic->likabilityPoint().add(row);
    }
    // `row` has to be a reference here, because the address of the content's own element is
    // stored.
    for (const auto& row : content.likabilityPointLocaleList) tables.localeRef.magicLikabilities.set(row.type(), &row);
}

}  // namespace

// This has to run before `buildPresents`, `buildMagics` and `buildTarotSystem`, which each take
// the system data out of `tables` and add their own row to it.
void buildSystem(RuntimeTables& tables, SystemMasterDataContent& content) {
    tables.system.emplace(content.system);
}

void buildCostumeLocales(RuntimeTables& tables, SystemMasterDataContent& content) {
    for (const CostumeLocaleMasterData& row : content.costumelocales) tables.costumeLocales.set(row.costumeType(), row);
}

void buildHelps(RuntimeTables& tables, NoticeMasterDataContent& content) {
    enterWithPositions(tables.helps, content.helps, &HelpMasterData::key);
}

void buildStatusEffectLocales(RuntimeTables& tables, NoticeMasterDataContent& content) {
    enterWithPositions(tables.statusEffectLocales, content.statusEffectLocales, &StatusEffectLocaleMasterData::type);
}

void buildPlayerSpec(RuntimeTables& tables, PlayerSpecMasterDataContent& content) {
    tables.playerSpec.emplace(content.spec);
}

void buildPlayerComments(RuntimeTables& tables, PlayerSpecMasterDataContent& content) {
    tables.playerComments = byBaseLevel(content.commentList);
}

void buildEnemies(RuntimeTables& tables, EnemyMasterDataList& content) {
    // Enemies come first, because the spec rows at the end look them up by key.
    for (const EnemyMasterData& row : content.enemies) tables.enemies.set(row.key, EnemyData(row));
    for (const EnemyActionMasterData& row : inherit(content.actions, &EnemyActionMasterData::key)) {
        // The first row of a key creates the action and is handed to its constructor; later rows
        // with that key are added to it.
        if (EnemyActionData* action = tables.enemyActions.find(row.key)) {
            action->add(row);
        } else {
            tables.enemyActions.set(row.key, EnemyActionData(row));
        }
    }
    // References and branches are grouped under their own keys, without looking up an enemy.
    enterGrouped(tables.enemyActionGroups, content.references);
    enterGrouped(tables.enemyBranchGroups, content.branches);
    for (const EnemySpecMasterData& row : inherit(content.specs, &EnemySpecMasterData::key)) {
        if (EnemyData* enemy = tables.enemies.find(row.key)) enemy->spec().add(row);
    }
}

void buildPresents(RuntimeTables& tables, PresentMasterDataList& content) {
    tables.system.value().setup(content.system);
    enterWithPositions(tables.presents, content.presents, &PresentMasterData::key);
}

void buildDungeons(RuntimeTables& tables, QuestMasterDataContent& content) {
    // `buildQuests` looks these up to attach its quests, so the dungeons must be there first.
    for (const DungeonMasterData& row : content.dungeons) tables.dungeons.set(row.key, DungeonData(row));
}

void buildQuests(RuntimeTables& tables, QuestMasterDataContent& content) {
    std::string previous;
    for (QuestMasterData& row : content.quests) {
        // Debug quests are left out before `previous` changes, so the chain of triggers passes
        // over them.
        if (row.type() == QuestType::Debug) continue;
        // A quest without a trigger takes the key of the quest before it, not that quest's
        // trigger. With q1, a debug quest and q2, an empty trigger on q2 becomes "q1". The first
        // quest has none before it and keeps its empty trigger.
        fillIfEmpty(row.trigger, previous);
        previous = row.key;

        // The tables below keep the address of the stored quest, not of a temporary, so it has to
        // stay in place while later quests are set.
        const QuestData& quest = tables.quests.set(row.key, QuestData(row));
        // A quest whose dungeon is not found still stays in `tables.quests`.
        if (DungeonData* dungeon = tables.dungeons.find(row.dungeon)) dungeon->add(quest);
        // If several quests are openings, the last one in the table is kept.
        if (quest.isOpening()) tables.openingQuest = &quest;
        if (quest.isOpeningOrTutorial()) tables.tutorialQuests.push_back(&quest);
    }
}

void buildMissions(RuntimeTables& tables, QuestMasterDataContent& content) {
    addToQuests(tables, content.missions);
}

void buildRounds(RuntimeTables& tables, QuestMasterDataContent& content) {
    addToQuests(tables, content.rounds);
}

void buildEncounters(RuntimeTables& tables, QuestMasterDataContent& content) {
    addToQuests(tables, content.encounters);
}

void buildMissionDescs(RuntimeTables& tables, QuestMasterDataContent& content) {
    for (const auto& row : content.missionLocales) tables.localeRef.missionDescs.set(row.type(), row.locale);
}

void buildEventCharacters(RuntimeTables& tables, EventCharacterMasterDataList& content) {
    for (const EventCharacterMasterData& row : content.elements) {
        tables.eventCharacters.set(row.type(), row);
        // The name is also filed in the locale references, so that it can be found by character
        // type alone.
        tables.localeRef.characterNames.set(row.type(), row.name);
    }
}

void buildEvents(RuntimeTables& tables, QuestEventMasterDataContent& content) {
    enterGrouped(tables.events, content.eventList);
}

void buildSeamlessEvents(RuntimeTables& tables, QuestEventMasterDataContent& content) {
    // The quest is inherited before the row is wrapped, so the `SeamlessEventData` is made from a
    // row that already has its link.
    for (const SeamlessEventMasterData& row : inherit(content.seamlessEventList, &SeamlessEventMasterData::quest)) {
        if (QuestData* quest = tables.quests.find(row.quest)) quest->add(SeamlessEventData(row));
    }
}

void prepareMagics(RuntimeTables& tables) {
    // `buildMagics` only looks spirits up and never adds one, so this must come before it. Nothing
    // is filed here under `Invalid`.
    for (const MagicType type : enumValues<MagicType>()) {
        if (type != MagicType::Invalid) tables.magics.set(type, MagicData(type));
    }
}

void buildMagics(RuntimeTables& tables, MagicSpecMasterDataContent& content) {
    tables.system.value().setup(content.system);
    for (const MagicMasterData& row : content.magicList) {
        if (MagicData* magic = tables.magics.find(row.type())) magic->setup(row);
    }
    // The spec, profile and likability rows attach to spirits that exist already, and a row whose
    // type is not found is passed over.
    buildMagicSpecs(tables, content.specList);
    buildMagicProfiles(tables, content.profileList);
    buildUnions(tables, content);
    buildLikability(tables, content);
}

void buildTarotSystem(RuntimeTables& tables, TarotMasterDataContent& content) {
    tables.system.value().setup(content.system);
}

void buildTarots(RuntimeTables& tables, TarotMasterDataContent& content) {
    uint32_t index = 0;
    for (const TarotMasterData& row : content.tarots) {
        // The index rises only for cards that are kept, so an invalid row leaves no gap: valid,
        // invalid, valid gives 0 and 1.
        if (row.type() != TarotType::Invalid) tables.tarots.set(row.type(), TarotData(row, index++));
    }
}

void buildTarotSpecs(RuntimeTables& tables, TarotMasterDataContent& content) {
    // The link here is a type and not a text, so `inherit` does not fit. `Invalid` marks a row
    // that takes the type above: A, `Invalid`, B gives A, A, B. A first row that is `Invalid`
    // stays so.
    TarotType above = TarotType::Invalid;
    for (TarotSpecMasterData& row : content.tarotSpecs) {
        if (row.type() == TarotType::Invalid) row.setType(above);
        above = row.type();
        if (TarotData* tarot = tables.tarots.find(row.type())) tarot->add(row);
    }
}

void buildTarotSpecLocales(RuntimeTables& tables, TarotMasterDataContent& content) {
    for (const auto& row : content.tarotSpecLocales) tables.tarotSpecLocales.set(row.effectType(), row);
}

void buildProgressEvents(RuntimeTables& tables, ProgressMasterDataContent& content) {
    for (const auto& row : inherit(content.eventList, &ProgressEventMasterData::quest)) tables.progressEvent.add(row);
}

void buildTutorialConversation(RuntimeTables& tables, ProgressMasterDataContent& content) {
    tables.tutorialConversation = &content.tutorialConversation;
}

void buildConversations(RuntimeTables& tables, ProgressMasterDataContent& content) {
    std::vector<ProgressConversationData>& groups = tables.progressConversations;
    for (const auto& row : inherit(content.conversationList, &ProgressConversationMasterData::quest)) {
        // Only the last group is compared, so a group is a run of neighbouring rows. Quests a, a,
        // b, a make three groups, in table order, where `enterGrouped` would make two.
        if (!groups.empty() && groups.back().questKey() == row.quest) {
            groups.back().add(row);
        } else {
            groups.emplace_back(row);
        }
    }
}

void buildFortuneLocales(RuntimeTables& tables, ProgressMasterDataContent& content) {
    tables.fortuneLocales = pointersTo(content.fortuneLocaleList);
}

void buildEnding(RuntimeTables& tables, EndingMasterDataContent& content) {
    tables.ending = &content.ending;
    std::vector<StaffData>& groups = tables.staffs;
    for (StaffMasterData& row : inherit(content.staffList, &StaffMasterData::typeString)) {
        // An empty title comes from the first entry of the latest group, not from the row directly
        // above. This happens before the row is placed, so a group that starts with an empty title
        // carries on the previous one.
        if (!groups.empty()) fillIfEmpty(row.title, groups.back().first()->title);
        // A new page starts a new group even when the type stays the same. The check for an empty
        // list must come first, because `back` needs an element.
        if (groups.empty() || row.newPage || row.type() != groups.back().type()) {
            groups.emplace_back(row);
        } else {
            groups.back().add(row);
        }
    }
}

void buildMedals(RuntimeTables& tables, IAPMasterDataContent& content) {
    enterWithPositions(tables.medals, content.medals, &MedalMasterData::productKey);
}

void buildCharacterDifference(RuntimeTables& tables, CharacterDifferenceMasterDataContent& content) {
    // The whole content is kept by address, so it must live as long as the tables.
    tables.characterDifference = &content;
}

}  // namespace vesper::TableBuilding
