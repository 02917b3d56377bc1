/*
 * Checks how a finished run is judged, once as missions achieved or missed and once as likability
 * points per spirit. Both tests start from the same eventful run, and each row of their tables
 * names one rule, an optional change to the run and the expected result. The mission test hands
 * its goal and ratios straight to isMissionAchieved, while the points test first loads a quest and
 * a rule into the tables and sets levels and party in the play data.
 */
#include "dungeon/results/LikabilityPoints.h"
#include "dungeon/results/Missions.h"
#include "support/DataTest.h"

#include <fmt/core.h>

namespace vesper {
namespace {

/// A run in which every count is different, so that a rule that reads the wrong one is caught.
DungeonPlayData eventfulRun() {
    DungeonPlayData run;
    // The loop below fills the magics through status(), so the status has to be set first.
    run.setStatus(std::make_shared<PlayerBattleCharacterStatusLocalData>());
    for (const MagicType type : {MagicType::Meteor, MagicType::Fire, MagicType::Water}) {
        run.status()->magics().push_back(std::make_shared<MagicStatusLocalData>(type));
    }
    DungeonPlayStats& stats = run.stats();
    stats.activityCounter() = {.magic = 20, .unionCount = 2, .coolDown = 5};
    stats.hitCounter() = {
        .magicHit = 31, .magicMiss = 6, .attackCritical = 7, .attackUncritical = 24, .advantageMagic = 9};
    // Amount and number of times differ, which tells the rules apart: damage is scored by its 120
    // points, healing by its 12 times and not its 80 points.
    stats.playerTotalDamage() = {.hp = 120, .hpCount = 11};
    stats.playerTotalHeal() = {.hp = 80, .hpCount = 12};
    stats.maxActionDamage() = {.wand = 300, .unionDamage = 700};
    stats.playerStatusEffectCounter() = {.buff = 10, .debuff = 15};
    stats.enemyStatusEffectCounter() = {.buff = 3, .debuff = 2};
    stats.likability().addition = 8;
    stats[MagicType::Meteor].damage = 900;
    // With 3 and 1 kills the total is 4, so a rule about one enemy cannot pass by reading the sum.
    stats.getEnemy("Moth", true)->kill = 3;
    stats.getEnemy("Frog", true)->kill = 1;
    // Tension 1 occurs 18 times and tension 4 occurs 19 times, while 2 does not occur at all. The
    // tension missions below depend on which levels occur, the points on how often.
    for (int i = 0; i < 18; ++i) stats.addTensionCount(1);
    for (int i = 0; i < 19; ++i) stats.addTensionCount(4);
    return run;
}

using Change = void (*)(DungeonPlayData&);

// The types are template arguments because Change is a plain function pointer and can capture
// nothing. The whole party of the run is replaced.
template <MagicType... types>
void party(DungeonPlayData& run) {
    run.status()->magics() = {std::make_shared<MagicStatusLocalData>(types)...};
}

// Each row is tried three times: changed, at its met value and with the goal reached; spoiled or
// as it is, at its missed value; and changed again without the goal. The third try has to succeed
// just for the rows marked Anyhow.
TEST(Missions, EachKindHasItsOwnTest) {
    using enum MissionType;
    enum Needs : bool { Anyhow, Goal };
    /// The eventful run achieves each mission after `change` at the value `met`, and misses it as it is at `missed`.
    const struct {
        MissionType type;
        Needs needs;
        // Rows that turn on a number give the last value that passes and the first that fails.
        // HP_Min is met at 50 and missed at 51 because the run ends with an hpRatio of 0.5. Both
        // stay 0 in rows where the change decides.
        uint32_t met = 0, missed = 0;
        Change change = nullptr;
        // Needed where the eventful run already achieves the mission, as with Unrevived, so that
        // the miss has to be brought about.
        Change spoil = nullptr;
    } cases[] = {
        {Party_MaxCount, Goal, 3, 2},
        {Party_Attack, Goal, 0, 0, nullptr, party<MagicType::Fire, MagicType::Heal>},
        {Party_Male, Goal, 0, 0, party<MagicType::Fire, MagicType::Time>},
        {Party_Female, Goal, 0, 0, party<MagicType::Water, MagicType::Heal>},
        {Union_Unused, Goal, 0, 0, [](auto& run) { run.stats().activityCounter().unionCount = 0; }},
        {Union_MinCount, Anyhow, 2, 3},
        {HP_Min, Goal, 50, 51},
        {MP_Min, Goal, 25, 26},
        {NoHpDamage, Goal, 0, 0, [](auto& run) { run.stats().playerTotalDamage().hp = 0; }},
        {TotalHpDamage_Max, Goal, 120, 119},
        {Wand_MaxCount, Goal, 20, 19},
        {CoolDown_Unused, Goal, 0, 0, [](auto& run) { run.stats().activityCounter().coolDown = 0; }},
        {CoolDown_MaxCount, Goal, 5, 4},
        {Tension_Unused, Goal, 2, 4},
        {Tension_Only, Goal, 4, 4, [](auto& run) { run.stats().clearTensionCount(), run.stats().addTensionCount(4); }},
        {Advantage_MinCount, Anyhow, 9, 10},
        {SendPoison, Anyhow, 0, 0, [](auto& run) { run.stats().setSentPoison(true); }},
        {Boss_Union, Anyhow, 0, 0, [](auto& run) { run.stats().bossFinish().unionFinish = true; }},
        {Boss_AdvantageUnion, Anyhow, 0, 0, [](auto& run) { run.stats().bossFinish().advantageUnion = true; }},
        {Boss_Poison, Anyhow, 0, 0, [](auto& run) { run.stats().bossFinish().poison = true; }},
        {Boss_MaxTension, Anyhow, 0, 0, [](auto& run) { run.stats().bossFinish().maxTension = true; }},
        {Unrevived, Goal, 0, 0, nullptr, [](auto& run) { run.status()->setRevived(true); }},
        {Revived, Goal, 0, 0, [](auto& run) { run.status()->setRevived(true); }},
        {Likablity_Up, Anyhow, 8, 9},
        {OnceDamage_Wand, Anyhow, 300, 301},
        {OnceDamage_Union, Anyhow, 700, 701},
    };
    const auto achieves = [](MissionType type, uint32_t value, Change change, bool completed) {
        // Built anew on each call, so a change made for one try cannot reach the next.
        DungeonPlayData run = eventfulRun();
        if (change) change(run);
        return isMissionAchieved(type, value, run, {.completed = completed, .hpRatio = 0.5f, .mpRatio = 0.25f});
    };

    // None has no row, hence one less. A kind added to the enum without a row makes this fail.
    EXPECT_EQ(std::size(cases), enumValues<MissionType>().size() - 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(enumName(c.type));
        EXPECT_TRUE(achieves(c.type, c.met, c.change, true));
        EXPECT_FALSE(achieves(c.type, c.missed, c.spoil, true));
        EXPECT_EQ(achieves(c.type, c.met, c.change, false), c.needs == Anyhow);
    }
    EXPECT_FALSE(achieves(None, 0, nullptr, true));
}

// Puts one rule through the real tables and gives the points it yields for a spirit in the party
// and for one outside it.
class LikabilityPointsTest : public DataTest {
protected:
    /// Meteor, in the party at level 1, and Fire, outside it at level 3, both have this one rule. The quest is
    /// worth 10.
    LikabilityPoints pointsUnder(std::string_view rule, Change change, bool isGoal) {
        // The rule is pasted unquoted into both entries, so a text such as "Quest_Joined_Magic,
        // targetMagicString: Fire" brings a second field along. Doubled braces are how fmt writes
        // a literal one.
        loadTables({
            {Table::Quest, "quests: [{key: Lane, point: 10}]"},
            {Table::MagicSpec,
             fmt::format("likabilityPointList: [{{magicTypeString: Meteor, ratio: 1, typeString: {0}}},"
                         " {{magicTypeString: Fire, ratio: 1, typeString: {0}}}]",
                         rule)},
        });
        playData().joinMagic(MagicType::Fire)->setLikabilityLevel(3);
        // This party decides who took part, not the magics of the run: those include Fire as well,
        // yet Quest_Joined gives Fire 0 points.
        playData().magics().currentParty().setTypes({MagicType::Meteor});
        DungeonPlayData run = eventfulRun();
        run.setQuestKey("Lane");
        if (change) change(run);
        return calcLikabilityPoints(run, isGoal);
    }
};

// With a ratio of 1, the points are the bare measure times whatever the rule scales by.
// Union_Count finds 2 unions, which make 2 at level 1 and 6 at level 3; MagicHit_Count finds 31
// hits, which make 310 for a quest worth 10.
TEST_F(LikabilityPointsTest, EachRuleIsGivenItsOwnMeasure) {
    // Empties the counts and marks the run as revived, so that Revived and the rules about things
    // left unused yield points.
    constexpr Change uneventful = [](DungeonPlayData& run) {
        run.setStats({});
        run.status()->setRevived(true);
    };
    const struct {
        const char* rule;
        // Points of Meteor and of Fire. The buff and debuff rules add up both sides: 10 + 3 buffs
        // times 10 make 130, and 15 + 2 debuffs make 170.
        int inParty, absent;
        Change change = nullptr;
        // Quest_Completed pays only when this is true, Quest_Failed only when it is false.
        bool isGoal = true;
    } cases[] = {
        {"Quest_Completed", 1, 1},
        {"Quest_Completed", 0, 0, nullptr, false},
        {"TotalHpDamage", 120, 120},
        {"SingleMagic_Damage", 900, 0},
        // These grow with the spirit's level.
        {"Quest_Absent", 0, 3},
        {"Quest_Failed", 1, 3, nullptr, false},
        {"Quest_Failed", 0, 0},
        {"Union_Count", 2, 6},
        {"Union_Unused", 0, 0},
        {"Union_Unused", 1, 3, uneventful},
        {"CoolDown_Unused", 0, 0},
        {"CoolDown_Unused", 1, 3, uneventful},
        {"Unrevived", 1, 3},
        {"Revived", 0, 0},
        {"Revived", 1, 3, uneventful},
        // These grow with the quest's worth.
        {"Quest_Joined", 10, 0},
        {"Quest_Joined_Magic, targetMagicString: Meteor", 10, 10},
        {"Quest_Joined_Magic, targetMagicString: Fire", 0, 0},
        {"Quest_Absent_Magic, targetMagicString: Fire", 10, 10},
        {"TotalHpHeal", 120, 120},
        {"MagicHit_Count", 310, 310},
        {"MagicMiss_Count", 60, 60},
        {"AttackCritical_Count", 70, 70},
        {"AttackUncritical_Count", 240, 240},
        {"TensionMin_Count", 180, 180},
        {"TensionMax_Count", 190, 190},
        {"CoolDown_Count", 50, 50},
        {"Buff_Count", 130, 130},
        {"Debuff_Count", 170, 170},
        {"EnemyKill_Count", 40, 40},
        {"SpecifiedEnemyKill_Count, targetKey: Moth", 30, 30},
        {"SpecifiedEnemyKill_Count, targetKey: Frog", 10, 10},
    };
    for (const auto& c : cases) {
        const LikabilityPoints points = pointsUnder(c.rule, c.change, c.isGoal);
        EXPECT_EQ(points.at(MagicType::Meteor).point, c.inParty) << c.rule;
        EXPECT_EQ(points.at(MagicType::Fire).point, c.absent) << c.rule;
    }
}

}  // namespace
}  // namespace vesper
