#pragma once

#include "app/tasks/Task.h"
#include "assets/ResourceKeys.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace vesper {

class AbstractBattleCharacter;
class AbstractUnion;
class AnimatorEffect;
class AnimatorUIEffect;
class BattleActionResult;
class DamageInformation;
class EnemyBattleCharacter;
class PlayerBattleCharacter;
class SimpleTextCutIn;

/// All that a battle asks of the scene it is fought in. `DungeonScene` is the game's stage; tests have their own.
class IBattleStage {
public:
    /// Null outside a dungeon.
    static Ref<IBattleStage> current();
    /// A stage announces itself as it wakes, and is current until it is destroyed.
    static void setCurrent(Ref<IBattleStage> stage);

    /// Null once the defeated player has vanished.
    virtual Ref<PlayerBattleCharacter> player() const = 0;
    /// Null between two enemies.
    virtual Ref<EnemyBattleCharacter> enemy() const = 0;
    /// Both are there, and alive.
    virtual bool isContinuingBattle() const = 0;
    /// The enemy is the last form of the quest's last round.
    virtual bool isFinalBattle() const = 0;
    /// These quests leave nothing to chance.
    virtual bool isOpeningOrTutorial() const = 0;
    /// The world x of the middle of the screen.
    virtual float getCenterPositionX() const = 0;

    // What the characters report.
    virtual void addEnemyActionTask(Ref<EnemyBattleCharacter> enemy) = 0;
    virtual void onPlayerDamaged() = 0;
    virtual void onPlayerReviving() = 0;

    // What the command view reports.
    virtual void onEncourage() = 0;
    virtual void onClickRun() = 0;
    virtual void onClickUnion() = 0;
    virtual void onClickCoolDown() = 0;
    virtual void onClickPause() = 0;

    // Each gives what it has made, or null.
    virtual Ref<AnimatorEffect> addEffect(std::optional<R::Effect> type, Ref<AbstractBattleCharacter> character) = 0;
    virtual Ref<AnimatorUIEffect> addHpDamageEffect(AbstractBattleCharacter& character,
                                                    const BattleActionResult& result,
                                                    const DamageInformation& info) = 0;
    virtual Ref<AnimatorUIEffect> addMpDamageEffect(AbstractBattleCharacter& character,
                                                    const BattleActionResult& result) = 0;
    virtual Ref<AnimatorUIEffect> addHpHealEffect(AbstractBattleCharacter& character,
                                                  const BattleActionResult& result) = 0;
    virtual Ref<AnimatorUIEffect> addMpHealEffect(AbstractBattleCharacter& character,
                                                  const BattleActionResult& result) = 0;
    virtual Ref<SimpleTextCutIn> addActionNameCutIn(const std::string& name) = 0;

    // These are built ahead of their turn, and do nothing until they run.
    virtual TaskPtr createFadeInTask() = 0;
    virtual TaskPtr createFadeOutTask() = 0;
    virtual TaskPtr createWaitForEffectDestructionTask() = 0;
    /// The task must not keep the reference.
    virtual TaskPtr createUnionCutInTask(const AbstractUnion& battleUnion) = 0;
    virtual TaskPtr createTearingTask() = 0;

protected:
    ~IBattleStage() = default;
};

}  // namespace vesper
