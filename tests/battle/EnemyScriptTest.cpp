/*
 * Checks what an enemy does on its turn, from two sides. One fixture gives it a single action and
 * looks at what the rows do to HP, MP, statuses and the stage; the other gives it several and
 * looks at which one the weighted references and the branches choose. Both write the game data as
 * text, begin a battle from it, mostly run the task of createTaskOnAct, and compare what was shown
 * or what changed. Scripted draws replace chance and are used up in order, so a draw added,
 * dropped or moved in the battle code breaks these expectations.
 */
#include "BattleTest.h"
#include "battle/enemy/EnemyBranchEvaluator.h"

namespace vesper {
namespace {

class EnemyAction : public BattleTest {
protected:
    /// An enemy that knows one action, of these rows.
    void beginWith(const std::string& rows) {
        // The rows are pasted between an opening and a closing brace, so they bring neither of
        // their own. A text with "}, {" inside it adds further rows without a key, which belong to
        // the same action. The union fits the party, and its 20 points are the ceiling for the
        // gauge.
        begin({.party = {Fire, Heal, Wind, Time},
               .script = "references: [{key: calm, target: act, weight: 1}]\nactions: [{key: act, " + rows + "}]",
               .magic = "unionList: [{key: u, typeString: HealHpRatio, point: 20,"
                        " condition: {fire: true, heal: true, wind: true, time: true}}]"});
    }

    /// Of the draws, the first is the pick of the action.
    std::string act() { return run(enemy->createTaskOnAct()); }
};

// The enemy hits the player up to a draw of 0.75, and is critical up to 0.1.
TEST_F(EnemyAction, DamageAndHealing) {
    // After the pick, an AttackHp draws for the hit, the critical and the spread. Ratio attacks
    // count from the present value: 20% of 150 is 30, and 20% of the enemy's 500 is 100, which
    // fire against wind raises to 120. Ratio heals count from the maximum: 10% of 1000 is 100, and
    // 10% of the player's 200 is 20, or 30 when critical. A quarter of 10 MP is 2.5, which lands
    // as 2. A plain AttackHp goes to the player even when its target says Self.
    const struct {
        const char* rows;
        std::initializer_list<float> draws;
        const char* shown;
        uint32_t hp, mp, enemyHp;
    } cases[] = {
        {"AttackHp, value: 100", {0, 0.74f, 0.5f, 0.5f}, "Attack_Normal, player -36", 114, 10, 500},
        {"AttackHp, value: 150", {0, 0, 0.09f, 0}, "Attack_Critical, player -83!", 67, 10, 500},
        {"AttackHp, value: 100", {0, 0.76f}, "Attack_Normal, player miss", 150, 10, 500},
        {"AttackHp, value: 50, targetString: Self, elementString: Fire, effectString: Attack_Fire_S",
         {0, 0, 0.5f, 0.99f},
         "Attack_Fire_S, player -17",
         133,
         10,
         500},
        {"AttackHpRatio, value: 20", {0, 0}, "Attack_Normal, player -30", 120, 10, 500},
        {"AttackHpRatio, value: 20, targetString: Self, elementString: Fire",
         {0, 0.79f},
         "Attack_Critical, enemy -120",
         150,
         10,
         380},
        {"AttackMpRatio, value: 25", {0, 0.99f}, "Attack_Normal, player -2 MP", 150, 8, 500},
        {"HealHpRatio, value: 10", {0, 0.99f, 0.5f}, "Heal_S, enemy +100", 150, 10, 600},
        {"HealHpRatio, value: 10, targetString: Player", {0, 0.99f, 0}, "Heal_S, player +30!", 180, 10, 500},
        {"HealMpRatio, value: 25", {0, 0.99f, 0.5f}, "Heal_MP, player +5 MP", 150, 15, 500},
        // Both rows are decided before the first is settled.
        {"AttackHpRatio, value: 40}, {typeString: AttackHpRatio, value: 10",
         {0, 0, 0},
         "Attack_Normal, player -60, Attack_Normal, player -15",
         75,
         10,
         500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        beginWith(std::string("typeString: ") + c.rows);
        // Both characters start below their maximum, which leaves room for the heals and tells a
        // ratio of the present value from a ratio of the maximum.
        player->setHp(150);
        player->setMp(10);
        enemy->setHp(500);
        enemy->setElement(ElementType::Wind);
        draws(c.draws);
        // In the last case both ratios are taken from 150, so 60 and 15 leave 75. Had the first
        // hit been settled at once, the second would be 10% of 90, which is 9.
        EXPECT_EQ(act(), c.shown);
        EXPECT_EQ(std::tuple(player->hp(), player->mp(), enemy->hp()), std::tuple(c.hp, c.mp, c.enemyHp));
    }
}

TEST_F(EnemyAction, MeddlingAndItsGuards) {
    // Each guard stops only its own kind of meddling: TensionGuard holds the tension at 2 but lets
    // the gauge move, and MpGuard saves the MP but not the tension. The results stay within
    // limits: 2 less 3 gives a tension of 0, and a gauge of 10 plus 15 stops at the union's 20
    // points.
    const struct {
        const char* row;
        Status guard;
        uint32_t tension, gauge, mp;
    } cases[] = {
        {"TensionUp, value: 1", Status::MpGuard, 3, 10, 20},
        {"TensionDown, value: 3", Status::MpGuard, 0, 10, 20},
        {"TensionUp, value: 1", Status::TensionGuard, 2, 10, 20},
        {"UnionUp, value: 15", Status::TensionGuard, 2, 20, 20},
        {"UnionDown, value: 4", Status::TensionGuard, 2, 6, 20},
        {"AttackMpRatio, value: 50", Status::MpGuard, 2, 10, 20},
    };
    for (const auto& c : cases) {
        beginWith(std::string("typeString: ") + c.row);
        charge({2, 2, 2, 2});
        player->setUnionGauge(10);
        // The guard is put on last, so that it meets the enemy's action and not the setting up of
        // tension and gauge.
        inflict(*player, c.guard);
        act();
        EXPECT_EQ(std::tuple(player->getMagic(Time)->tension(), player->unionGauge(), player->mp()),
                  std::tuple(c.tension, c.gauge, c.mp))
            << c.row;
    }
}

TEST_F(EnemyAction, ClearsChangesAndTears) {
    // Without a target, ClearDebuff works on the enemy itself, while the ClearBuff here is aimed
    // at the player. The second ChangeElement names no element and must leave the Dark of the
    // first one in place. The last row has no type, yet its effect is still shown.
    beginWith(R"(name: spell, typeString: ClearDebuff}, {typeString: ClearBuff, targetString: Player},
        {typeString: ChangeElement, elementString: Dark}, {typeString: ChangeElement}, {typeString: TearSpaceTime},
        {animationString: JumpBig, effectString: Attack_Tarot)");
    setText(LocaleCategory::Name, "spell", "Upheaval");
    // Both characters get one buff and one debuff, so the statuses left over tell which side and
    // which kind each clearing row touched.
    for (const Status type : {Status::PowerUp, Status::LuckDown}) {
        inflict(*player, type);
        inflict(*enemy, type);
    }
    EXPECT_EQ(act(), "Upheaval, Buff_Cancel, Buff_Cancel, tear, Attack_Tarot");
    // The player has lost the buff and kept the debuff; the enemy the other way round.
    EXPECT_EQ(statusesOf(*player) + "; " + statusesOf(*enemy), "LuckDown 0; PowerUp 0");
    EXPECT_EQ(enemy->element(), ElementType::Dark);
}

TEST_F(EnemyAction, AStatusEffectNeedsItsOwnRowToHit) {
    // The draws are the pick, then hit, critical and spread of the attack, then the poison's
    // chance of 60, then the chance of the second row. So 0.59 poisons and 0.61 does not. When the
    // attack misses at 0.99, nothing is drawn for its critical, spread or poison, and the next
    // draw already belongs to the second row, which raises the enemy's power regardless of the
    // miss.
    const struct {
        std::initializer_list<float> draws;
        const char* onPlayer;
        const char* onEnemy;
    } cases[] = {
        {{0, 0, 0.5f, 0.5f, 0.59f, 0.99f}, "DefenceUp 30, Poison 18", "PowerUp 3"},
        {{0, 0, 0.5f, 0.5f, 0.61f, 0.99f}, "DefenceUp 30", "PowerUp 3"},
        {{0, 0.99f, 0.99f}, "DefenceUp 30", "PowerUp 3"},
    };
    for (const auto& c : cases) {
        beginWith(R"(typeString: AttackHp, value: 100,
            statusEffect: {typeString: Poison, value: 50, duration: 9, probability: 60}},
            {statusEffect: {typeString: PowerUp, value: 3, duration: 9, probability: 100, targetString: Self})");
        inflict(*player, Status::DefenceUp, 30);  // The poison ignores it.
        draws(c.draws);
        act();
        // The poison of 50 arrives as 18, half of the 36 that a value of 100 gives elsewhere in
        // these tests.
        EXPECT_EQ(statusesOf(*player), c.onPlayer);
        EXPECT_EQ(statusesOf(*enemy), c.onEnemy);
    }
}

TEST_F(EnemyAction, GoesOnAfterTheEnemyHasEscaped) {
    // Once the first row has removed the enemy, the rows that would work on it have to pass
    // without showing anything, a second Escape included. The rows aimed at the player still work:
    // 10% of 20 MP is 2, and the poison lands. A row that used the enemy without checking that it
    // is still there would break here.
    beginWith(R"(typeString: Escape}, {typeString: HealHpRatio, value: 5}, {typeString: ClearBuff},
        {typeString: ChangeElement, animationString: Magic}, {typeString: AttackHpRatio, targetString: Self},
        {typeString: HealMpRatio, value: 10}, {typeString: Escape},
        {statusEffect: {typeString: Poison, value: 100, duration: 9, probability: 100})");
    EXPECT_EQ(act(), "Heal_MP, player +2 MP, Debuff");
    // The reference turns empty when the enemy is gone, so nothing may be read through it from
    // here on.
    EXPECT_FALSE(enemy);
    EXPECT_EQ(statusesOf(*player), "Poison 36");
}

TEST_F(EnemyAction, AnEnemyThatFellsItselfStillGoesDown) {
    // The first row takes all of the enemy's HP while its own action is still running, and another
    // attack follows before the turn ends.
    beginWith("typeString: AttackHpRatio, value: 100, targetString: Self}, {typeString: AttackHp, value: 100");
    act();
    enemy->destroyAfterDown();
    // Going down takes time, so the test steps until the reference is empty and gives up at the
    // limit of 100.
    EXPECT_TRUE(stepUntil([&] { return !enemy; }, 100));
}

TEST_F(EnemyAction, TheClockAsksForOneTurnAtATime) {
    // A wait of 12 quarters is 3 seconds. Acceleration halves it to 6 quarters, Deceleration
    // doubles it to 24, and the two together cancel out.
    const struct {
        std::vector<Status> effects;
        int quarterSeconds;
    } cases[] = {
        {{}, 12},
        {{Status::Acceleration}, 6},
        {{Status::Deceleration}, 24},
        {{Status::Acceleration, Status::Deceleration}, 12},
    };
    for (const auto& c : cases) {
        beginWith("typeString: None");
        for (const Status type : c.effects) inflict(*enemy, type);
        startClocks();
        enemy->setIsWaiting(false);  // As during a cast.
        // Stops one quarter short of the full wait, so that a clock running even slightly fast is
        // caught; the next single step must then bring the request.
        step(c.quarterSeconds - 1, 0.25);
        EXPECT_EQ(stage->turnsAsked, 0);
        step(1, 0.25);
        EXPECT_EQ(stage->turnsAsked, 1);
        // Another 7.5 seconds is longer than the slowest wait of 6, so a clock that went on asking
        // before the enemy had acted would show a second request.
        step(30, 0.25);
        EXPECT_EQ(stage->turnsAsked, 1);
        act();
        // Acting is what winds the clock up again, leaving nearly the whole wait ahead.
        EXPECT_GT(enemy->waitTimeRatio(), 0.9f);
    }
}

// A fixture for the choice of an action. Four of its actions have a key and nothing else, so a
// turn can be told by that key; hex also leaves a LuckDown on the player, which later turns can
// react to.
class EnemyScript : public BattleTest {
protected:
    void beginWith(const std::string& lists) {
        // The lists are appended to the same text as the actions, so they must start at the left
        // margin with a top-level name such as references or branches.
        begin({.script = R"(
actions:
  - {key: bite}
  - {key: growl}
  - {key: roar}
  - {key: rest}
  - {key: hex, statusEffect: {typeString: LuckDown, duration: 9, probability: 100}}
)" + lists});
    }

    // Runs a whole turn, so that the counts, the last action and the statuses carry over to the
    // next call, and then returns the key of what was done.
    std::string turn() {
        run(enemy->createTaskOnAct());
        return enemy->lastAction();
    }
};

TEST_F(EnemyScript, PicksByWeightOneGroupDeep) {
    // What cannot lead to an action is left out before the weights are added up: the missing
    // action, and the group hollow, which holds only another group. That leaves bite 1, hex 1 and
    // noises 2, a total of 4. Inside noises the way back to calm is left out too, giving growl 3
    // and roar 1. Counting any of the rows of weight 50 would shift every pick.
    beginWith(R"(
references:
  - {key: calm, target: rest, weight: 0}
  - {target: bite, weight: 1}
  - {target: missing, weight: 50}
  - {typeString: ActionGroup, target: hollow, weight: 50}
  - {target: hex, weight: 1, overwriteStatusEffect: false}
  - {typeString: ActionGroup, target: noises, weight: 2}
  - {key: noises, target: growl, weight: 3}
  - {typeString: ActionGroup, target: calm, weight: 50}
  - {target: roar, weight: 1}
  - {key: hollow, typeString: ActionGroup, target: noises, weight: 1})");
    // The draw times the total is compared with the running sum, and the upper bound still belongs
    // to the entry. 0.25 of 4 is 1, still bite; 0.3 is 1.2, hex; 0.51 is 2.04, noises, where a
    // second draw of 0.75 gives 3, growl, and 0.76 gives 3.04, roar. A draw of 0 passes over rest,
    // whose weight is 0. With the hex gone, 0.3 of 3 is 0.9, bite.
    const struct {
        std::initializer_list<float> draws;
        const char* action;
    } turns[] = {
        {{0}, "bite"},   {{0.25f}, "bite"}, {{0.51f, 0.75f}, "growl"}, {{0.99f, 0.76f}, "roar"},
        {{0.3f}, "hex"}, {{0.3f}, "bite"},  // The hex is still on the player, so the weights are now 1 and 2.
    };
    for (const auto& t : turns) {
        draws(t.draws);
        EXPECT_EQ(turn(), t.action);
    }
}

TEST_F(EnemyScript, TurnByTurn) {
    // The common branches are looked at first, then those of the present state, which starts as
    // calm. A Break ends only the common part, a Transition changes the state, and an Action or
    // ActionGroup settles the pick without changing it. If no branch settles it, the references of
    // the state do. The row with "and" is no branch of its own but a second condition of the row
    // above.
    beginWith(R"(
references:
  - {key: calm, target: bite, weight: 1}
  - {key: angry, target: growl, weight: 1}
  - {key: tired, target: rest, weight: 1}
branches:
  - {key: common, typeString: Break, conditionTypeString: LastAction, reference: roar}
  - {typeString: Transition, target: angry, conditionTypeString: EnemyHpRatio,
     conditionOperatorString: LessThanOrEqualTo, operand: 50}
  - {key: calm, typeString: Action, target: hex, conditionTypeString: FirstAction}
  - {typeString: ActionGroup, target: tired, conditionTypeString: TotalActionCount, reference: bite,
     conditionOperatorString: EqualTo, operand: 2}
  - {and: true, not: true, conditionTypeString: LastAction, reference: rest}
  - {key: angry, typeString: Transition, target: tired, conditionTypeString: PlayerHasDebuff}
  - {typeString: Action, target: roar, conditionTypeString: FirstActionInState}
  - {key: tired, typeString: Action, target: missing, conditionTypeString: FirstActionInState})");
    // The turns build on one another and cannot be reordered. The LuckDown from the first hex is
    // what sends angry to tired on the seventh turn, and the two bites are what the fourth turn
    // counts. 501 of 1000 HP is 50.1%, just over the limit of 50, and 500 meets it.
    const struct {
        uint32_t hp;
        const char* action;
        uint32_t actionsInState;
        const char* why;
    } turns[] = {
        {1000, "hex", 1, "the first action"},
        {1000, "bite", 2, "no branch holds"},
        {1000, "bite", 3, "one bite is not two"},
        {1000, "rest", 4, "a pick from another group, without entering it"},
        {501, "bite", 5, "the negated second condition"},
        {500, "roar", 1, "a new state, whose own transition is skipped"},
        {500, "rest", 1, "the break lets the state change again, and a missing action leaves the pick"},
        {500, "roar", 1, "back, with fresh counts"},
    };
    for (const auto& t : turns) {
        enemy->setHp(t.hp);
        EXPECT_EQ(turn(), t.action) << t.why;
        EXPECT_EQ(enemy->totalActionCountInState(), t.actionsInState) << t.why;
    }

    // Without the debuff, angry no longer leads to tired. The last action was roar, so the Break
    // applies, and as this is not the first action in the state the reference growl is left.
    player->statusEffects().clear();
    EXPECT_EQ(turn(), "growl");
    inflict(*player, Status::LuckDown);
    EXPECT_EQ(turn(), "growl") << "a transition to the present state settles the choice";
    // Roar and two growls: a transition to the state the enemy is already in does not start the
    // count afresh.
    EXPECT_EQ(enemy->totalActionCountInState(), 3);
}

TEST_F(EnemyScript, Conditions) {
    // All rows are asked in one fixed situation: one hex done, the enemy at full HP with a
    // PowerUp, the player at 100 of 200 HP and 5 of 20 MP with a LuckDown. A comparison without an
    // operator fails even when the values are equal, and a count without a reference takes in all
    // actions. An unknown condition does not hold, so its negation does.
    const struct {
        const char* row;
        bool holds;
    } cases[] = {
        {"Probability, operand: 0", false},
        {"Probability, operand: 100", true},
        {"FirstAction", false},
        {"EnemyHpRatio, conditionOperatorString: EqualTo, operand: 100", true},
        {"EnemyHpRatio, operand: 100", false},
        {"PlayerHpRatio, conditionOperatorString: LessThan, operand: 50", false},
        {"PlayerHpRatio, conditionOperatorString: LessThan, operand: 51", true},
        {"PlayerMpRatio, conditionOperatorString: EqualTo, operand: 25", true},
        {"EnemyHasBuff", true},
        {"EnemyHasDebuff", false},
        {"EnemyHasStatusEffect, statusEffectTypeString: PowerUp", true},
        {"EnemyHasStatusEffect", false},
        {"PlayerHasBuff", false},
        {"PlayerHasStatusEffect, statusEffectTypeString: LuckDown", true},
        {"PlayerHasStatusEffect, statusEffectTypeString: PowerUp", false},
        {"LastAction", false},
        {"TotalActionCount, conditionOperatorString: GreaterThanOrEqualTo, operand: 1", true},
        {"TotalActionCountInState, conditionOperatorString: GreaterThan, reference: hex", true},
        {"TotalActionCountInState, conditionOperatorString: NotEqualTo, reference: bite", false},
        {"GroupOr, reference: mixed", true},
        {"GroupAnd, reference: mixed", false},
        {"GroupAnd, reference: missing", false},
        {"GroupAnd, reference: twice", true},
        {"GroupOr, reference: ping", false},
        {"Invalid, not: true", true},
    };
    // The group mixed has one condition that fails and one that holds, which separates Or from
    // And. The group twice visits mixed two times in a row, which must not be taken for a loop,
    // whereas ping and pong refer to each other and have to end as false instead of recursing
    // forever.
    std::string lists = R"(
references: [{key: calm, target: hex, weight: 1}]
branches:
  - {key: mixed, and: true, conditionTypeString: FirstAction}
  - {typeString: Transition, conditionTypeString: EnemyHasBuff}
  - {key: twice, conditionTypeString: GroupOr, reference: mixed}
  - {conditionTypeString: GroupOr, reference: mixed}
  - {key: ping, conditionTypeString: GroupAnd, reference: pong}
  - {key: pong, conditionTypeString: GroupOr, reference: ping}
)";
    // The rows share one key and so form one group, whose children keep the order of the table;
    // the loop below relies on that to match them by index.
    for (const auto& c : cases) lists += std::string("  - {key: cases, conditionTypeString: ") + c.row + "}\n";
    beginWith(lists);
    // This turn performs the hex, which provides the last action, the counts and the player's
    // debuff. It must come before the questions are asked.
    turn();
    inflict(*enemy, Status::PowerUp);
    player->setHp(100);
    player->setMp(5);

    const auto& branches = dataManager().enemyBranchGroups().at("cases").children();
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(EnemyBranchEvaluator().evaluate(*branches.at(i)), cases[i].holds) << cases[i].row;
    }
}

TEST_F(EnemyScript, DrawsOnlyForTheProbabilitiesThatItReaches) {
    // The enemy has no buff, so the first branch has failed before its Probability is reached, and
    // that must not use up a draw.
    beginWith(R"(
branches:
  - {key: common, typeString: Action, target: bite, conditionTypeString: EnemyHasBuff}
  - {and: true, conditionTypeString: Probability, operand: 50}
  - {typeString: Action, target: growl, conditionTypeString: Probability, operand: 30}
  - {typeString: Action, target: roar, conditionTypeString: Probability, operand: 30})");
    // The first choice takes 0.31, which fails the 30 of growl, and 0.29, which passes the 30 of
    // roar. The second takes 0.29 and stops at growl. That is three draws, and the 0.5 remains.
    draws({0.31f, 0.29f, 0.29f, 0.5f});
    EXPECT_EQ(enemy->nextAction()->key(), "roar");
    EXPECT_EQ(enemy->nextAction()->key(), "growl");
    EXPECT_EQ(engine().random().scriptedDrawsLeft(), 1);
}

}  // namespace
}  // namespace vesper
