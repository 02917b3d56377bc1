/*
 * Takes the place of the real stage in battle tests, so that a battle can run without graphics.
 * The battle code asks it for effects, numbers and tasks through IBattleStage; it keeps texts and
 * counts of these for the test to compare, and answers with fixed values or with what the test has
 * put into its public fields. Requests it has no use for are ignored or answered with a null task.
 */
#pragma once

#include "battle/IBattleStage.h"
#include "engine/scene/Component.h"

#include <vector>

namespace vesper {

/// A stage that shows nothing, and writes down what it was asked to show.
class FakeStage final : public Component, public IBattleStage {
public:
    // These two are what player() and enemy() hand to the battle code, so they have to be set
    // before that code asks for them.
    Ref<PlayerBattleCharacter> currentPlayer;
    Ref<EnemyBattleCharacter> currentEnemy;
    // Read at the moment of each call, so a test may switch it in the middle of a battle.
    bool finalBattle = false;
    bool tutorial = false;

    /// Such as "Heal_S", "enemy -15!" (critical), "player +3 MP" and "enemy miss".
    std::vector<std::string> shown;
    int turnsAsked = 0;
    int playerHurts = 0;
    int revivals = 0;
    /// Effects then wait for the test to raise their events. Otherwise there are none, and hits land at once.
    bool makesEffects = false;
    Ref<AnimatorEffect> lastEffect;

    Ref<PlayerBattleCharacter> player() const override { return currentPlayer; }
    Ref<EnemyBattleCharacter> enemy() const override { return currentEnemy; }
    bool isContinuingBattle() const override;
    bool isFinalBattle() const override { return finalBattle; }
    bool isOpeningOrTutorial() const override { return tutorial; }
    float getCenterPositionX() const override { return 0; }

    // The request is only counted and no turn follows from it; a test that wants one runs the
    // enemy's task itself.
    void addEnemyActionTask(Ref<EnemyBattleCharacter>) override { ++turnsAsked; }
    void onPlayerDamaged() override { ++playerHurts; }
    void onPlayerReviving() override { ++revivals; }
    void onEncourage() override {}
    void onClickRun() override {}
    void onClickUnion() override {}
    void onClickCoolDown() override {}
    void onClickPause() override {}

    Ref<AnimatorEffect> addEffect(std::optional<R::Effect> type, Ref<AbstractBattleCharacter> character) override;
    Ref<AnimatorUIEffect> addHpDamageEffect(AbstractBattleCharacter& character, const BattleActionResult& result,
                                            const DamageInformation&) override {
        // The sign and the unit are the only difference between the four kinds of number, and the
        // details of the damage are not written down.
        return showNumber(character, result, "-", "");
    }
    Ref<AnimatorUIEffect> addMpDamageEffect(AbstractBattleCharacter& character,
                                            const BattleActionResult& result) override {
        return showNumber(character, result, "-", " MP");
    }
    Ref<AnimatorUIEffect> addHpHealEffect(AbstractBattleCharacter& character,
                                          const BattleActionResult& result) override {
        return showNumber(character, result, "+", "");
    }
    Ref<AnimatorUIEffect> addMpHealEffect(AbstractBattleCharacter& character,
                                          const BattleActionResult& result) override {
        return showNumber(character, result, "+", " MP");
    }
    Ref<SimpleTextCutIn> addActionNameCutIn(const std::string& name) override;

    // A null task means that there is nothing to wait for, so the code that puts these into a
    // sequence has to accept null.
    TaskPtr createFadeInTask() override { return nullptr; }
    TaskPtr createFadeOutTask() override { return nullptr; }
    TaskPtr createWaitForEffectDestructionTask() override { return nullptr; }
    TaskPtr createUnionCutInTask(const AbstractUnion&) override { return nullptr; }
    TaskPtr createTearingTask() override {
        // The text is written when the task runs, not when it is made, which keeps it in order
        // with the other entries. The task holds a plain pointer to this stage and must not
        // outlive it.
        return std::make_shared<Task>([this] { shown.emplace_back("tear"); });
    }

private:
    Ref<AnimatorUIEffect> showNumber(AbstractBattleCharacter& character, const BattleActionResult& result,
                                     std::string_view sign, std::string_view unit);
};

}  // namespace vesper
