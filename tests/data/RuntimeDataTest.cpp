/*
 * Loads small tables written inside the tests and checks the runtime objects that are built from
 * them. A test hands loadTables one text for each table it needs, then asks the returned
 * DataManager for quests, enemies, spirits or cards. Several answers also depend on the player's
 * progress, which complete and playData() change between the expectations, so the order of the
 * lines within a test matters. In many of the tables a row that leaves out its key, type or quest
 * belongs to the one named above it, and moving such a row changes its owner.
 */
#include "assets/locale/I18N.h"
#include "data/runtime/BattleCharacterSpec.h"
#include "data/runtime/UnionRules.h"
#include "support/DataTest.h"

#include <gmock/gmock.h>

namespace vesper {
namespace {

using testing::ElementsAre;
using RuntimeDataTest = DataTest;

// Joins the keys without a separator, so that with one-letter keys a single string checks order,
// count and repeats at once. The items must be pointers that are not null.
std::string keysOf(const auto& items) {
    std::string keys;
    for (const auto* item : items) keys += item->key();
    return keys;
}

// The tests rely on the order of these rows and on their gaps. The second and third mission rows
// have no key and so belong to A, where the row with None still takes the second place. A has the
// encounters a, b and c with weights 3, 1 and 0, while B has a single one of weight 0.
constexpr const char* world = R"(
dungeons: [{key: Lane}, {key: Far}]
quests:
  - {key: O, typeString: Opening, dungeon: Lane}
  - {key: T, typeString: Tutorial, dungeon: Lane}
  - {key: A, dungeon: Lane}
  - {key: D, typeString: Debug, dungeon: Lane}
  - {key: B, dungeon: Nowhere}
  - {key: J, dungeon: Far, trigger: O, region: "ja\nzh-Hans"}
missions:
  - {key: A, typeString: NoHpDamage}
  - {typeString: None}
  - {typeString: Unrevived}
  - {key: D, typeString: Revived}
rounds:
  - {key: A, enemy: x, sequence: true}
  - {enemy: a}
  - {enemy: b, sequence: true}
  - {enemy: c, sequence: true}
  - {enemy: x, randomEncounter: true}
encounters:
  - {key: A, enemy: a, weight: 3, level: {min: 7}}
  - {enemy: b, weight: 1}
  - {enemy: c, weight: 0}
  - {key: B, enemy: a, weight: 0}
)";

// The opening and the tutorial quest are offered one after the other and leave the list when
// completed, while A stays in it. B waits for A, passing over the debug quest D between them. J
// has a trigger, so it waits for O instead of the row above it.
TEST_F(RuntimeDataTest, QuestsUnlockInTableOrder) {
    const DataManager& data = loadTables({{Table::Quest, world}});
    // Reads the play data afresh at each call, so the same lambda shows the list before and after
    // a completion.
    const auto offered = [&] {
        std::string keys;
        for (const auto& [key, quest] : data.quests()) keys += quest.appeared() && quest.available() ? key : "";
        return keys;
    };
    EXPECT_EQ(keysOf(data.tutorialQuests()), "OT");
    EXPECT_EQ(data.openingQuest()->key(), "O");
    // B names a dungeon that the table does not have. The quest is kept with a null dungeon and is
    // even offered later, so code that uses the pointer has to check it.
    EXPECT_EQ(data.quests().at("B").dungeon(), nullptr);

    EXPECT_EQ(offered(), "O");
    complete("O");
    EXPECT_EQ(offered(), "T");
    complete("T");
    EXPECT_TRUE(playData().questCompletions().isCompletedTutorials());
    // Completing both tutorial quests is not enough: the list stays empty until the separate
    // finished flag is set too.
    EXPECT_EQ(offered(), "");
    playData().tutorial().finished = true;
    EXPECT_EQ(offered(), "AJ");
    // O and T are done, but A still holds the dungeon back. The debug quest D does not, as the
    // dungeon counts as completed after A alone.
    EXPECT_FALSE(data.dungeons().at("Lane").completed());
    complete("A");
    EXPECT_EQ(offered(), "ABJ");
    EXPECT_TRUE(data.dungeons().at("Lane").completed());

    // J is the one quest of Far and its region lists ja and zh-Hans, so the dungeon appears once
    // the language is Japanese. The quest itself was offered before that.
    EXPECT_FALSE(data.dungeons().at("Far").appeared());
    I18N::setApplicationLanguage(LanguageType::Japanese);
    EXPECT_TRUE(data.dungeons().at("Far").appeared());
}

// completeMission counts places from 1 and missions() from 0, so completing 3 marks missions()[2].
// The None row must keep its place: without it Unrevived would move up to place 2, and a
// completion recorded as 3 would no longer match it.
TEST_F(RuntimeDataTest, MissionsFollowTheBitsOfTheirPlaces) {
    const DataManager& data = loadTables({{Table::Quest, world}});
    const QuestData& quest = data.quests().at("A");
    for (const char* key : {"O", "T", "A"}) complete(key);
    PlayData::QuestCompletion& completion = playData().questCompletions().at("A");

    completion.completeMission(3);
    EXPECT_FALSE(quest.missions()[0].completed());
    EXPECT_TRUE(quest.missions()[2].completed());
    // Place 1 is still open. Once it is done the dungeon counts as finished, although the None
    // row, the mission of the debug quest and the quests without missions are not. Asked by
    // itself, a quest without missions such as O answers false.
    EXPECT_FALSE(data.dungeons().at("Lane").completedMissions());
    completion.completeMission(1);
    EXPECT_TRUE(data.dungeons().at("Lane").completedMissions());
    EXPECT_FALSE(data.quests().at("O").completedMissions());
}

// A row with sequence becomes the next form of the round above it. The first row of A has no round
// above and is left out, so a, b and c make up the first round and the random encounter the
// second.
TEST_F(RuntimeDataTest, RoundsChainTheirFormsAndDrawEncountersByWeight) {
    const DataManager& data =
        loadTables({{Table::Quest, world}, {Table::Enemy, "enemies: [{key: a}, {key: b}, {key: c}, {key: x}]"}});
    const QuestData& quest = data.quests().at("A");
    ASSERT_EQ(quest.count(), 2);
    EXPECT_EQ(quest.rounds()[0]->finalMaster().enemy, "c");
    // The first abc are the forms of round one, the second abc the encounters of round two,
    // including c with its weight of 0. The x of the random row is not listed.
    EXPECT_EQ(keysOf(quest.allEnemies()), "abcabc");

    // Each spec takes two numbers, first for the encounter and then for the level. The weights add
    // up to 4, so 0.74 gives 2.96, just below the 3 of a, and the 0 after it gives the lowest
    // level, 7. 0.99999 comes close to 4 and still lands on b, because c has no share.
    engine().random().script({0.74f, 0, 0.99999f, 0});
    const auto first = quest.createNextRandomEnemySpec();
    EXPECT_EQ(std::pair(first->data().key(), first->level()), std::pair(std::string("a"), 7U));
    EXPECT_EQ(quest.createNextRandomEnemySpec()->data().key(), "b");
    // The weights of B add up to 0, so there is nothing to draw and the result is null.
    EXPECT_EQ(data.quests().at("B").createNextRandomEnemySpec(), nullptr);
}

// Hp grows evenly from min at the level of a row to max at the level before the next row, and the
// last row runs to 99. Level 14 is (14 - 5) / (23 - 5) = 0.5 of the way, so 10 + 0.5 * 90 = 55.
// Level 26 is 1/74 of the way from 400 to 474, so 401. Level 1 lies below the first row and gets
// its min. The band of 24 is a single level, where the same division would be by 0, and gives min.
TEST_F(RuntimeDataTest, ABandRunsFromItsLevelToTheOneBeforeTheNext) {
    const DataManager& data = loadTables({{Table::Enemy, R"(
enemies: [{key: Moth, name: "[DEBUG]Moth"}, {key: Bare}]
specs:
  - {key: Moth, level: 5, state: calm, hp: {min: 10, max: 100}}
  - {level: 24, hp: {min: 200, max: 300}}
  - {level: 25, state: wild, hp: {min: 400, max: 474}})"}});
    const EnemyData& moth = data.enemies().at("Moth");
    const std::pair<uint32_t, uint32_t> cases[] = {{1, 10}, {14, 55}, {23, 100}, {24, 200}, {26, 401}, {99, 474}};
    for (const auto& [level, hp] : cases) EXPECT_EQ(EnemyBattleCharacterSpec(moth, level).hp(), hp) << level;
    EXPECT_EQ(EnemyBattleCharacterSpec(moth, 30).state(), "wild");
    EXPECT_EQ(moth.name(), "");
    // An enemy without any spec row still gets 1 hp, so building its spec does not depend on a row
    // being found.
    EXPECT_EQ(EnemyBattleCharacterSpec(data.enemies().at("Bare"), 5).hp(), 1);
}

// The search starts at state calm and branch common. calm gives a and leads to inner, which gives
// b and leads back to calm. common leads to wild, which gives c by its reference and d by its
// branch, and that branch also leads to itself. Without a memory of visited groups the search
// would not end. Action a is reached twice but listed once.
TEST_F(RuntimeDataTest, AnEnemyFindsAllItsActionsEvenThroughCircles) {
    const DataManager& data = loadTables({{Table::Enemy, R"(
enemies: [{key: Moth}]
specs: [{key: Moth, state: calm, branch: common}]
actions: [{key: a}, {effectString: Buff}, {key: b}, {key: c, effectString: Heal_S}, {key: d}]
references:
  - {key: calm, target: a}
  - {typeString: ActionGroup, target: inner}
  - {key: inner, target: b}
  - {typeString: ActionGroup, target: calm}
  - {key: wild, target: c}
branches:
  - {key: common, typeString: Transition, target: wild}
  - {and: true, typeString: Action, target: a}
  - {key: wild, typeString: Transition, target: wild}
  - {typeString: Action, target: d})"}});
    EXPECT_EQ(keysOf(data.enemies().at("Moth").allActions()), "abcd");
    // Buff stands in the second row of action a, which has no key of its own, so effects are
    // gathered from all rows of an action.
    EXPECT_THAT(data.enemies().at("Moth").allEffects(), ElementsAre(R::Effect::Buff, R::Effect::Heal_S));
    // The row with the and flag joins the branch above it instead of starting another, which makes
    // two entries in the first branch.
    EXPECT_EQ(data.enemyBranchGroups().at("common").first()->count(), 2);
}

// Values are rounded half to even and then held within their limits. The hit formula gives 50 + 8
// * 5 = 90, then 145, cut to 95, and -45, raised to 10. A critical chance of 2.5 becomes 2, and
// 120 becomes 100.
TEST_F(RuntimeDataTest, FormulasAreRoundedAndHeldWithinTheirLimits) {
    const DataManager& data = loadTables({
        {Table::System,
         "system: {minHitProbability: 10, maxHitProbability: 95, criticalExpression: $luck / 2,"
         " hitProbabilityExpression: 50 + ($self - $target) * 5, playerDamageExpression: $luck}"},
        {Table::PlayerSpec, "spec: {hpExpression: $level * 200, mpExpression: 80, maxMp: 50, defenceExpression: 0}"},
    });
    const SystemData& system = data.system();
    EXPECT_EQ(system.calcHitProbability(10, 2), 90);
    EXPECT_EQ(system.calcHitProbability(20, 1), 95);
    EXPECT_EQ(system.calcHitProbability(1, 20), 10);
    EXPECT_EQ(system.calcCritical(5), 2);
    EXPECT_EQ(system.calcCritical(240), 100);
    EXPECT_EQ(system.calcEnemyDamage(7, 1, 2.5f), 18);
    EXPECT_EQ(system.modifyActionEffectValue(100, true, ElementRelation::Advantage, nullptr, 1), 180);
    EXPECT_EQ(system.modifyActionEffectValue(15, false, ElementRelation::Disadvantage, nullptr, 1), 10);

    // 99 * 200 = 19800 is cut to 9999, the 80 mp are cut to the maxMp of the row, and a defence of
    // 0 is raised to 1.
    EXPECT_EQ(data.playerSpec().calcHp(99), 9999);
    EXPECT_EQ(data.playerSpec().calcMp(1), 50);
    EXPECT_EQ(data.playerSpec().calcDefence(1), 1);

    // The player damage formula asks for $luck, which this calculation does not provide. The
    // result is then 0 with one reported error, and no exception.
    EXPECT_EQ(system.calcPlayerDamage(5, 5), 0);
    EXPECT_EQ(takeErrors().size(), 1);
}

// The second spec row has to take Fire from the row above before the rows are sorted by level.
// Sorted first, the row of level 1 would come to the top and find no type to take.
TEST_F(RuntimeDataTest, SpiritRowsAreSortedAndTakeFromTheRowAbove) {
    const DataManager& data = loadTables({{Table::MagicSpec, R"(
specList: [{typeString: Fire, level: 50, power: {min: 60}}, {level: 1, power: {min: 5}}]
profileList:
  - {typeString: Fire, comment: hot, likes: {first: coal, second: tea}}
  - {likes: {second: pepper}}
  - {typeString: Water}
likabilityLevelList: [{baseLevel: 50, maxPoint: 500}, {baseLevel: 2, maxPoint: 20}])"}});
    const MagicData& fire = data.magics().at(MagicType::Fire);
    EXPECT_EQ(fire.spec().getPower(1), 5);
    EXPECT_EQ(fire.spec().getPower(50), 60);
    EXPECT_EQ(fire.calcTensionCorrection(0), 0);
    EXPECT_EQ(fire.calcTensionCorrection(9), 4);
    // Nested fields are filled one by one: the later row sets likes.second to pepper and still
    // takes coal for likes.first. Water starts a new type and takes nothing from Fire.
    const MagicProfileMasterData& later = *fire.profile().last();
    EXPECT_EQ(later.comment + later.likes.first + later.likes.second, "hotcoalpepper");
    EXPECT_EQ(data.magics().at(MagicType::Water).profile().first()->comment, "");

    // The row with the highest baseLevel that is not above the level counts, whatever the order in
    // the table: 49 uses the row of 2, and 50 its own. Level 1 is below both rows and gives 0.
    const std::pair<uint32_t, uint32_t> cases[] = {{1, 0}, {49, 20}, {50, 500}, {99, 500}};
    for (const auto& [level, points] : cases) EXPECT_EQ(data.getMaxLikabilityPoint(level), points) << level;
}

// Points are ratio * value * questPoint, so the first case gives 0.5 * 3 * 2 = 3, with a bonus of
// 50 percent, 1.5, rounded to 2. The rule with ratio 100 needs a completed quest, which this run
// does not report. A failure is multiplied by the likability level instead, -2 * 7 = -14, and gets
// no bonus.
TEST_F(RuntimeDataTest, LikabilityRulesCountOnlyWhenTheirConditionsHold) {
    const DataManager& data = loadTables({{Table::MagicSpec, R"(
likabilityPointList:
  - {magicTypeString: Fire, typeString: TensionMax_Count, ratio: 0.5}
  - {magicTypeString: Fire, typeString: TensionMax_Count, ratio: 100, completeQuest: true}
  - {magicTypeString: Fire, typeString: Quest_Failed, ratio: -2}
  - {magicTypeString: Fire, typeString: Quest_Joined, ratio: 1}
  - {magicTypeString: Fire, typeString: Quest_Joined_Magic, targetMagicString: Water, ratio: 1}
  - {magicTypeString: Fire, typeString: Quest_Absent_Magic, targetMagicString: Water, ratio: 1}
  - {magicTypeString: Fire, typeString: SpecifiedEnemyKill_Count, targetKey: Moth, ratio: 1}
  - {magicTypeString: Fire, typeString: SpecifiedEnemyKill_Count, targetKey: Frog, ratio: 10})"}});
    const MagicLikabilityPointData::Param run{.joinedMagics = {MagicType::Water},
                                              .targetKey = "Moth",
                                              .questPoint = 2,
                                              .likabilityLevel = 7,
                                              .bonusRatio = 50};
    using enum MagicLikabilityType;
    // Quest_Joined does not hold because Fire itself is not among joinedMagics. Quest_Absent_Magic
    // gives 0 points because Water is, yet its last value stays true. The kills count for the Moth
    // rule alone: 1 * 4 * 2 = 8 with a bonus of 4.
    const struct {
        MagicLikabilityType type;
        float value;
        MagicLikabilityPointData::Result result;
    } cases[] = {
        {TensionMax_Count, 3, {3, 2, true}},   {Quest_Failed, 1, {-14, 0, true}},
        {Quest_Joined, 1, {0, 0, false}},      {Quest_Joined_Magic, 1, {2, 1, true}},
        {Quest_Absent_Magic, 1, {0, 0, true}}, {SpecifiedEnemyKill_Count, 4, {8, 4, true}},
    };
    const MagicLikabilityPointData& rules = data.magics().at(MagicType::Fire).likabilityPoint();
    for (const auto& c : cases) EXPECT_EQ(rules.calcPoint(c.type, run, c.value), c.result) << enumName(c.type);
}

// A condition lists the spirits a union accepts, not those it requires, so four of the five in any
// are enough. The first party fits both unions and gets the later row. Three spirits are not a
// full party and get null.
TEST_F(RuntimeDataTest, AFullPartyGetsTheLastUnionThatHoldsItAll) {
    loadTables({{Table::MagicSpec, R"(
unionList:
  - {key: any, condition: {fire: true, water: true, wind: true, light: true, dark: true}}
  - {key: day, condition: {fire: true, water: true, wind: true, light: true}})"}});
    using enum MagicType;
    EXPECT_EQ(UnionRules::getPreferredUnion({Fire, Water, Wind, Light})->key, "day");
    EXPECT_EQ(UnionRules::getPreferredUnion({Fire, Water, Wind, Dark})->key, "any");
    EXPECT_EQ(UnionRules::getPreferredUnion({Fire, Water, Wind}), nullptr);
    // With five spirits to choose from, any can be filled by Fire, Water, Wind and Dark. Light is
    // missing for day, so one union remains.
    EXPECT_EQ(UnionRules::getAvailableUnions({Fire, Water, Wind, Dark, Time}).size(), 1);
}

// Rows without a type and with none above them are dropped, so TheFool has index 0 and two
// effects, the second of which, Union_Up, takes its type from the row above.
TEST_F(RuntimeDataTest, ACardNeedsTheSpiritsThatItsEffectsAreFor) {
    const DataManager& data = loadTables({{Table::Tarot, R"(
tarots: [{}, {typeString: TheFool}, {typeString: TheSun}]
tarotSpecs:
  - {effectString: HP_Up}
  - {typeString: TheFool, effectString: HP_Up}
  - {effectString: Union_Up}
  - {typeString: TheSun, effectString: Magic_Luck_Up, targetString: Absorb})"}});
    const TarotData& fool = data.tarots().at(TarotType::TheFool);
    const TarotData& sun = data.tarots().at(TarotType::TheSun);
    EXPECT_EQ(std::tuple(fool.count(), fool.index(), sun.index()), std::tuple(2U, 0U, 1U));
    EXPECT_EQ(fool.nextMessage(), "");

    playData().joinMagic(MagicType::Fire);
    playData().joinMagic(MagicType::Water);
    EXPECT_FALSE(sun.available());
    // A spirit that has joined but is disabled is enough for the card aimed at it. TheFool stays
    // unavailable until the second joinMagic call brings Absorb back.
    playData().joinMagic(MagicType::Absorb)->setEnabled(false);
    EXPECT_TRUE(sun.available());
    EXPECT_FALSE(fool.available());
    playData().joinMagic(MagicType::Absorb);
    EXPECT_TRUE(fool.available());
}

// The medals count here as soon as their table is loaded. Fire is the favoured target of Candy and
// gets 10 * 1.5 * 1.1 = 16.5, rounded to 16. Water has just the general 10 percent and gets 11,
// while the rate of the wind medal counts for Wind alone.
TEST_F(RuntimeDataTest, PresentsAndMedals) {
    const DataManager& data = loadTables({
        {Table::Present,
         "{system: {effectiveRatio: 1.5},"
         " presents: [{key: Candy, point: 10, effectiveTargetString: Fire, price: 5}, {key: Rare}]}"},
        {Table::EventCharacter, "elements: [{typeString: Magic_Wind, name: wind}]"},
        {Table::IAP, R"(
medals:
  - {productKey: all, effectTypeString: LikabilityUp, increaseRate: 10}
  - {productKey: wind, effectTypeString: LikabilityUp, increaseRate: 40, effectTargetString: Wind, myStatusDescription: m}
  - {productKey: a, effectTypeString: OrbUp, increaseRate: 10}
  - {productKey: b, effectTypeString: OrbUp, increaseRate: 20, skipAds: true})"},
    });
    const PresentData& candy = data.presents().at("Candy");
    EXPECT_EQ(candy.calcPoint(MagicType::Fire), 16);
    EXPECT_EQ(candy.calcPoint(MagicType::Water), 11);
    EXPECT_EQ(candy.calcPoint(MagicType::Wind), 15);
    // Candy has a price and becomes available when its target Fire joins. Rare has neither price
    // nor target and becomes available by being owned.
    EXPECT_FALSE(candy.available() || data.presents().at("Rare").available());
    playData().joinMagic(MagicType::Fire);
    playData().presents().increment("Rare", 1);
    EXPECT_TRUE(candy.available() && data.presents().at("Rare").available());

    // The rates of both OrbUp medals are added, 10 + 20, and one medal with skipAds is enough for
    // the whole player.
    EXPECT_EQ(playData().moneyIncreaseRate(), 30);
    EXPECT_TRUE(playData().skipAds());
    EXPECT_FALSE(playData().skipBattle() || playData().hasExpUpMedal());
    setText(LocaleCategory::Name, "wind", "Gust");
    setText(LocaleCategory::Information, "m", "{name} +{value}%");
    // The name comes from the character of the medal's target, Magic_Wind, by way of its text key.
    // Medal a has no description and shows a dash, so it does not take the one of the row above.
    EXPECT_EQ(data.medals().at("wind").myStatusDescription(), "Gust +40%");
    EXPECT_EQ(data.medals().at("a").myStatusDescription(), "-");
}

// The first row names no quest and applies from the start. The Fire and review rows take O from
// the row above them and apply with it.
TEST_F(RuntimeDataTest, ProgressRowsApplyOnceTheirQuestIsCompleted) {
    const DataManager& data = loadTables({{Table::Quest, world}, {Table::Progress, R"(
eventList:
  - {typeString: JoinMagic, maigcTypeString: Heal}
  - {quest: O, typeString: WorldMapBackground, path: Dusk}
  - {typeString: JoinMagic, maigcTypeString: Fire}
  - {typeString: RequireReview}
  - {quest: T, typeString: WorldMapBackground, path: Night}
conversationList:
  - {quest: O, characterString: Player}
  - {characterString: Master}
  - {quest: O, characterString: Master}
  - {quest: T, characterString: Player}
  - {quest: O})"}});
    EXPECT_EQ(data.progressEvent().preferredWorldMapBackground(), std::nullopt);
    // Meteor is not in the table, so new play data has it from the beginning.
    EXPECT_THAT(playData().magics().enabledMagicTypes(), ElementsAre(MagicType::Meteor, MagicType::Heal));

    complete("O");
    // joinMagics brings in the spirits of the quests completed by now. Fire is announced with a
    // message, while Heal, there from the start, is not.
    playData().joinMagics();
    EXPECT_THAT(*data.progressEvent().preferredWorldMapBackground(), testing::EndsWith("/Dusk.png"));
    EXPECT_TRUE(playData().getMagic(MagicType::Fire)->requireMessageOnJoin());
    EXPECT_FALSE(playData().getMagic(MagicType::Heal)->requireMessageOnJoin());
    EXPECT_TRUE(data.progressEvent().requireReview("O"));
    EXPECT_FALSE(data.progressEvent().requireReview("T"));

    // A row that names a quest starts a conversation, and one without joins the conversation
    // above, so the first two rows belong together. The last row names no character and adds
    // nothing, which leaves three.
    const auto& talks = data.progressConversations();
    ASSERT_EQ(talks.size(), 3);
    EXPECT_THAT(talks[0].otherCharacters(), ElementsAre(EventCharacterType::Master));
    EXPECT_EQ(talks[1].nextOtherCharacter(), EventCharacterType::None);
    EXPECT_EQ(talks[1].next(EventCharacterType::Master), nullptr);
}

// A new type or a newPage flag starts a group, a new title does not. A blank title is read as A
// even after the row with B, so it is not simply the title of the nearest row above.
TEST_F(RuntimeDataTest, CreditsGroupByTypeAndPageButNotByTitle) {
    const DataManager& data = loadTables(
        {{Table::Ending,
          "staffList: [{typeString: Person, title: A}, {}, {title: B}, {newPage: true}, {typeString: TitleLogo}]"}});
    std::vector<std::string> groups;
    for (const StaffData& group : data.staffs()) {
        groups.push_back(std::string(enumName(group.type())) + ":");
        for (const StaffMasterData* entry : group.children()) groups.back() += entry->title;
    }
    EXPECT_THAT(groups, ElementsAre("Person:AAB", "Person:A", "TitleLogo:A"));
}

// Event rows with the same key are gathered even when another key stands between them, which gives
// e three rows. The Start row takes the quest Unknown from above and is dropped with it, leaving
// two events for A.
TEST_F(RuntimeDataTest, SeamlessEventsJoinTheirQuestAndWaitForTheirMoment) {
    const DataManager& data = loadTables({{Table::Quest, world}, {Table::QuestEvent, R"(
eventList: [{key: e, typeString: Speak}, {key: other}, {key: e}, {typeString: Ending}]
seamlessEventList:
  - {quest: A, timingString: Tension, round: 2, count: 3, eventKey: e}
  - {timingString: End}
  - {quest: Unknown}
  - {timingString: Start})"}});
    const auto& events = data.quests().at("A").seamlessEvents();
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].eventData()->count(), 3);
    EXPECT_TRUE(events[0].eventData()->hasEnding());
    // The pair holds the round and the count. The round must match exactly, while the count may
    // exceed the required 3, so 4 passes and 2 does not.
    EXPECT_TRUE(events[0].checkTiming(SeamlessEventTiming::Tension, {2, 4}));
    EXPECT_FALSE(events[0].checkTiming(SeamlessEventTiming::Tension, {2, 2}));
    EXPECT_FALSE(events[0].checkTiming(SeamlessEventTiming::Tension, {1, 4}));
    EXPECT_TRUE(events[1].checkTiming(SeamlessEventTiming::End, {}));
}

}  // namespace

}  // namespace vesper
