/*
 * Tests what hits, heals and status effects do to a character's figures, and when. Such an action
 * is a task: running it shows a number on the `FakeStage`, but HP and MP change only when the task
 * from `createApplyTask` runs. New status effects likewise wait for an apply task, and then act
 * after their owner's turn. The tests drive tasks to their end with `run`, or partly with
 * `advance` when an effect's callbacks have to be fired by hand.
 */
#include "BattleTest.h"
#include "engine/core/JsonFields.h"
#include "ui/effects/AnimatorEffect.h"

#include <gmock/gmock.h>

namespace vesper {
namespace {

class BattleCharacter : public BattleTest {
protected:
    static TaskPtr hit(AbstractBattleCharacter& target, uint32_t damage, DamageType type = DamageType::Normal) {
        return target.createHpAttackedTask({BattleActionResult(damage), type});
    }

    // Unlike `run`, this neither steps the engine nor expects the task to finish, so a task that
    // waits for a callback can be inspected in the middle.
    void advance(const TaskPtr& task) {
        for (int frame = 0; frame < 10; ++frame) task->update();
    }
};

TEST_F(BattleCharacter, HitsWaitForTheApplyTaskAndTheFirstLethalOneKills) {
    begin({});
    stage->finalBattle = true;
    run(TaskQueue::of(hit(*enemy, 600), hit(*enemy, 400, DamageType::Union), hit(*enemy, 1, DamageType::Magic)));
    EXPECT_EQ(run(enemy->createHpHealTask(BattleActionResult(500U), true)), "enemy +500");
    // All three hits and the heal are still pending.
    EXPECT_EQ(enemy->hp(), 1000);

    // 600 + 400 reaches the 1000 HP, so the union hit is the lethal one. The magic hit after it
    // does not take the credit, and the later heal does not undo the death.
    run(enemy->createApplyTask());
    EXPECT_FALSE(enemy->alive());
    EXPECT_TRUE(stats().bossFinish().unionFinish);
    enemy->destroyAfterDown();
    EXPECT_TRUE(stepUntil([&] { return !enemy; }, 100));
}

TEST_F(BattleCharacter, ASpecialBossStaysUntilTheStageEndsIt) {
    begin({});
    spawnEnemy(true);
    run(TaskQueue::of(hit(*enemy, 1000), enemy->createApplyTask()));
    // For an ordinary enemy this is enough to remove it. A special boss stays until the
    // `toDieBoss` trigger is given.
    enemy->destroyAfterDown();
    step(100);
    ASSERT_TRUE(enemy);
    enemy->setUniqueAnimationTrigger(Character::Trigger::toDieBoss);
    EXPECT_TRUE(stepUntil([&] { return !enemy; }, 100));
}

TEST_F(BattleCharacter, EachHitTaskWaitsForItsOwnHit) {
    begin({});
    stage->makesEffects = true;
    const TaskPtr task = enemy->createEffectTask(R::Effect::Attack_Absorb_S, {hit(*enemy, 1), hit(*enemy, 2)});
    // The first pass shows the effect alone. Each `onHit` then releases one number, and with both
    // shown the task still waits for `onNext`.
    for (const size_t shown : {1, 2, 3}) {
        advance(task);
        EXPECT_EQ(stage->shown.size(), shown);
        stage->lastEffect->onHit();
    }
    EXPECT_FALSE(task->finished());
    stage->lastEffect->onNext();
    advance(task);
    EXPECT_TRUE(task->finished());
}

TEST_F(BattleCharacter, NumbersKeepApart) {
    begin({});
    const auto place = [&](float x, float y) {
        draws({x, y});
        return enemy->getNextHitEffectRootPosition();
    };
    const Vec2 corner = place(0, 0);
    // (0.5, 0.5) is far enough from the corner to be left alone, so twice the distance is the size
    // of the whole area. Later places can then be read as fractions of it.
    const Vec2 size = place(0.5f, 0.5f) * 2.f - corner * 2.f;
    place(0.9f, 0.2f);
    // (0.95, 0.1) is too near the last place. The result is a quarter of the area away on each
    // axis: 0.9 - 0.25 = 0.65 and 0.2 + 0.25 = 0.45.
    const Vec2 moved = (place(0.95f, 0.1f) - corner) / size;
    EXPECT_NEAR(moved.x, 0.65f, 1e-4);
    EXPECT_NEAR(moved.y, 0.45f, 1e-4);
}

TEST_F(BattleCharacter, MpDamageTakesWhatThereIs) {
    begin({});
    const TaskPtr drain = player->createMpAttackedTask(BattleActionResult(30U));
    // The number shows the full 30, although the player has only 20 MP to lose.
    EXPECT_EQ(run(TaskQueue::of(drain, player->createApplyTask())), "player -30 MP");
    EXPECT_EQ(player->mp(), 0);
    EXPECT_EQ(stage->playerHurts, 1);
}

TEST_F(BattleCharacter, RevivesOnceAtTheThresholdButNotFromDeath) {
    begin({});
    const auto hurt = [&](uint32_t damage) { run(TaskQueue::of(hit(*player, damage), player->createApplyTask())); };
    const auto usualLook = player->bodySprite();
    player->setMp(1);
    // The threshold is 30% of 200 HP, which is 60. This leaves 61, and the next point of damage
    // reaches it.
    hurt(139);
    EXPECT_EQ(stage->revivals, 0);
    EXPECT_EQ(player->createExitReviveTask(), nullptr);
    hurt(1);
    EXPECT_EQ(stage->revivals, 1);
    hurt(1);
    EXPECT_EQ(stage->revivals, 1);

    run(player->createReviveTask());
    // Reviving refills MP but leaves HP at 60 - 1 = 59.
    EXPECT_EQ(std::pair(player->hp(), player->mp()), std::pair(59U, 20U));
    EXPECT_NE(player->bodySprite(), usualLook);
    run(player->createExitReviveTask());
    EXPECT_EQ(player->bodySprite(), usualLook);

    begin({});
    run(player->createMpAttackedTask(BattleActionResult(1U)));
    // One blow from 200 to 0 passes the threshold too, but death comes first.
    hurt(200);
    EXPECT_EQ(stage->revivals, 0);
    player->destroyAfterDown();
    EXPECT_TRUE(stepUntil([&] { return !player; }, 100));
}

TEST_F(BattleCharacter, AnEnemyMayGoBeforeItsPictureComes) {
    begin({});
    enemy->setup(std::make_shared<EnemyBattleCharacterSpec>(enemy->spec()));
    // The second `setup` has begun to load a picture, which must find nobody without an error.
    enemy->object().destroy();
    step(20);
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_F(BattleCharacter, AnEnemyWithoutBandsOnlyIdles) {
    begin({});
    // Built from the master data alone, the enemy has no figures for a level. Ratios must then be
    // 0, and a turn still counts though it shows nothing.
    const EnemyData bandless(enemy->spec().master());
    enemy->setup(std::make_shared<EnemyBattleCharacterSpec>(bandless, 1));
    EXPECT_EQ(enemy->waitTimeRatio(), 0);
    EXPECT_EQ(run(enemy->createTaskOnAct()), "");
    EXPECT_EQ(enemy->totalActionCount(), 1);

    player->setup(std::make_shared<PlayerBattleCharacterSpec>([] {
        PlayerBattleCharacterSpec spec;
        spec.setMp(0);
        return spec;
    }()));
    EXPECT_EQ(player->mpRatio(), 0);
}

using StatusEffect = BattleCharacter;

TEST_F(StatusEffect, ChangesTheFigures) {
    struct Effect {
        Status type;
        uint32_t value;
    };
    // Changes are summed before the minimum of 1 applies: agility 5 - 6 + 3 = 2, but 5 - 5 becomes
    // 1. Critical chance follows luck unless `Critical` lifts it to 100. A second effect of the
    // same type replaces the first, so power is 20 + 2.
    const struct {
        std::vector<Effect> effects;
        /// Power, defence, agility, luck and critical chance.
        std::array<uint32_t, 5> figures;
    } cases[] = {
        {{}, {20, 5, 5, 10, 10}},
        {{{Status::PowerUp, 3}, {Status::DefenceUp, 4}}, {23, 9, 5, 10, 10}},
        {{{Status::AgilityDown, 6}, {Status::AgilityUp, 3}}, {20, 5, 2, 10, 10}},
        {{{Status::AgilityDown, 5}, {Status::LuckDown, 4}}, {20, 5, 1, 6, 6}},
        {{{Status::LuckDown, 99}, {Status::Critical, 0}}, {20, 5, 5, 1, 100}},
        {{{Status::PowerUp, 9}, {Status::PowerUp, 2}}, {22, 5, 5, 10, 10}},
    };
    begin({});
    stage->tutorial = false;
    for (const auto& c : cases) {
        // A fresh enemy for each case, so that no effects carry over.
        spawnEnemy();
        for (const Effect& effect : c.effects) enemy->pushStatusEffect(statusParam(effect.type, effect.value));
        run(enemy->createApplyTask());
        const std::array figures{enemy->modifiedPower(), enemy->modifiedDefence(), enemy->modifiedAgility(),
                                 enemy->modifiedLuck(), enemy->modifiedCritical()};
        EXPECT_EQ(figures, c.figures) << statusesOf(*enemy);
    }
}

TEST_F(StatusEffect, ABuffAndADebuffAreBothAnnouncedAndBeginOnce) {
    begin({});
    player->pushStatusEffect(statusParam(Status::Poison, 1));
    player->pushStatusEffect(statusParam(Status::PowerUp, 2));
    player->pushStatusEffect(statusParam(Status::Invalid));
    stage->makesEffects = true;
    const TaskPtr task = player->createApplyNewStatusEffectsTask();
    advance(task);
    EXPECT_EQ(statusesOf(*player), "");
    stage->lastEffect->onHit();
    advance(task);
    EXPECT_EQ(statusesOf(*player), "Poison 1, PowerUp 2");
    EXPECT_EQ(stage->shown, std::vector<std::string>{"Buff"});

    // No effect is made for the debuff, so `run` can finish without someone firing its callbacks.
    stage->makesEffects = false;
    stage->lastEffect->onNext();
    EXPECT_EQ(run(task), "Debuff");
    EXPECT_EQ(stats().getStatusEffectTotalCount(StatusEffectCategory::Invalid), 2);
}

TEST_F(StatusEffect, ActsAfterItsOwnerWithTheBuffsFirst) {
    begin({});
    for (AbstractBattleCharacter* owner : std::array<AbstractBattleCharacter*, 2>{player.get(), enemy.get()}) {
        inflict(*owner, Status::Poison, 130);
        inflict(*owner, Status::HealHP, 10);
        inflict(*owner, Status::HealMP, 25);
    }
    player->setHp(190);
    player->setMp(3);
    // The single draw is for the poison, at the low end of its range; the heals are fixed
    // percentages.
    draws({0});
    EXPECT_EQ(run(player->createTaskOnAfterAct()),
              "Heal_S, player +20, Heal_MP, player +5 MP, Debuff_Poison_S, player -129");
    // HP goes 190 + 20, capped at 200, then - 129 = 71. MP gains 25% of 20.
    EXPECT_EQ(std::pair(player->hp(), player->mp()), std::pair(71U, 8U));

    stage->finalBattle = true;
    // 28 + 100 = 128 is exactly what the poison takes, so the enemy dies of it after being healed.
    enemy->setHp(28);
    draws({0});
    EXPECT_EQ(run(enemy->createTaskOnAfterAct()), "Heal_S, enemy +100, Heal_MP, Debuff_Poison_S, enemy -128");
    EXPECT_FALSE(enemy->alive());
    EXPECT_TRUE(stats().bossFinish().poison);
}

TEST_F(StatusEffect, RunsDownOnlyBetweenActions) {
    begin({});
    inflict(*player, Status::PowerUp, 1, 1);
    inflict(*player, Status::Critical, 0, 0);
    // A duration of 0 means that the critical effect never takes hold.
    EXPECT_EQ(player->modifyCritical(5), 5);

    startClocks();
    player->setIsWaiting(false);
    // A full second passes while the player acts, and the effect loses none of it. Of the next
    // second, spent waiting, 0.75 s are used up first.
    step(4, 0.25);
    player->setIsWaiting(true);
    step(3, 0.25);
    ASSERT_EQ(statusesOf(*player), "PowerUp 1");
    EXPECT_EQ(player->getStatusEffect(Status::PowerUp)->timeRatio(), 0.25f);
    step(1, 0.25);
    EXPECT_THAT(player->status()->statusEffects().entries, testing::IsEmpty());
}

TEST_F(StatusEffect, ComesBackWithASavedRun) {
    begin({.party = {Fire, Heal}});
    const auto record = player->status();
    inflict(*player, Status::Poison, 5);
    inflict(*player, Status::PowerUp, 2);
    // The newer poison replaces the older one and moves behind `PowerUp`.
    inflict(*player, Status::Poison, 7);
    player->getStatusEffect(Status::PowerUp)->setRemainingTime(2.5f);
    charge({3, 1});
    // Above the maximum on purpose: setting up from the saved record caps it at 200, and the
    // poison then leaves 193.
    record->setHp(9999);

    const auto saved = std::make_shared<PlayerBattleCharacterStatusLocalData>();
    fromJson(toJson(*record), *saved);
    begin({});
    player->setup(playData().createBattleSpec(), saved);
    ASSERT_EQ(statusesOf(*player), "PowerUp 2, Poison 7");
    EXPECT_EQ(player->getStatusEffect(Status::PowerUp)->remainingTime(), 2.5f);
    EXPECT_EQ(player->nextMp(), 4);
    EXPECT_EQ(run(player->createTaskOnAfterAct()), "Debuff_Poison_S, player -7");
    EXPECT_EQ(saved->hp(), 193);
}

}  // namespace
}  // namespace vesper
