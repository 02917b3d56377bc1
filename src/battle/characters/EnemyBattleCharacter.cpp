/*
 * Runs an enemy's clock and records how it fared. Set-up fills in a new status, looks up the
 * starting state and the common branches, and begins loading the picture. While canUpdate()
 * allows, onLateUpdate takes the hastened or slowed frame time off the wait and asks the scene for
 * an action once it reaches zero. Death and newly begun status effects are written to stats().
 */
#include "battle/characters/EnemyBattleCharacter.h"

#include "app/util/MathUtil.h"
#include "assets/R.h"
#include "battle/BattleUtil.h"
#include "data/runtime/DataManager.h"
#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"

namespace vesper {

void EnemyBattleCharacter::fields(Fields& f) {
    AbstractBattleCharacter::fields(f);
    f("root", _root);
}

void EnemyBattleCharacter::onSetupStatus(bool newStatus) {
    if (newStatus) {
        setWaitTime(waitTimeUnit());
        setElement(defaultElement());
    }
    // Done for an existing status too, because the state and the branches are held by this object
    // and not by the status.
    _currentState = dataManager().enemyActionGroups().find(spec().state());
    _commonBranchGroup = dataManager().enemyBranchGroups().find(spec().branch());
    // In the background, because a story may hide the battle stage while the picture loads.
    startBackgroundCoroutine(coLoadSprite(this));
}

Routine EnemyBattleCharacter::coLoadSprite(Ref<EnemyBattleCharacter> self) {
    self->setBodySprite(nullptr);
    self->setAnimatorSpeed(0);
    self->_root->setActive(false);

    const auto picture = R::loadAsync<Sprite>(self->spec().sprite(), /*caching=*/false, /*temporary=*/true);
    co_yield picture;
    // The enemy may have gone while the picture loaded, so self is tested before it is touched
    // again.
    if (!self) co_return;

    self->setBodySprite(picture.resource());
    self->_root->setActive(true);
    self->setAnimatorSpeed(1);
    self->_isInitialized = true;
}

uint32_t EnemyBattleCharacter::modifiedCritical() const {
    return modifyCritical(BattleUtil::calcCritical(modifiedLuck()));
}

uint32_t EnemyBattleCharacter::calcDamageByPower(uint32_t power, float tensionCorrection) const {
    return BattleUtil::calcEnemyDamageByPower(power, modifiedDefence(), tensionCorrection);
}

float EnemyBattleCharacter::waitTimeRatio() const {
    return MathUtil::safeDivide(waitTime(), waitTimeUnit());
}

float EnemyBattleCharacter::modifiedDeltaTime() const {
    const float delta = engine().clock().delta();
    const bool hastened = hasStatusEffect(StatusEffectType::Acceleration);
    const bool slowed = hasStatusEffect(StatusEffectType::Deceleration);
    // Having both effects is the same as having neither: the frame's time stays unchanged.
    if (hastened == slowed) return delta;
    const SystemMasterData& rules = system().master();
    return MathUtil::multiplyByPercentage(delta, hastened ? rules.accelCorrection : rules.decelCorrection);
}

void EnemyBattleCharacter::onLateUpdate() {
    if (!canUpdate()) return;
    const bool wasWaiting = waiting();
    setWaitTime(std::max(waitTime() - modifiedDeltaTime(), 0.f));
    // Asks only on the step down to zero. With 0.01 s left and a delta of 0.02 the wait is clamped
    // to 0 and one action is requested; in the next frame wasWaiting is false. The wait then stays
    // at 0 until the turn's last step rewinds it.
    if (wasWaiting && !waiting()) scene()->addEnemyActionTask(this);
}

void EnemyBattleCharacter::onDead(const std::optional<DamageInformation>& info) {
    AbstractBattleCharacter::onDead(info);
    if (spec().isSpecialBoss()) {
        // It only reels: the stage gives it a slower end.
        setUniqueAnimationTrigger(Trigger::toKnockBack);
    } else {
        R::playSE(R::SE::Character_Enemy_Diappear);
    }

    if (!info || !scene()->isFinalBattle()) return;
    DungeonPlayStats::BossFinish& finish = stats().bossFinish();
    finish.unionFinish = info->type() == DamageType::Union;
    // Can be true only together with unionFinish, so the relation of other kinds of damage is
    // ignored.
    finish.advantageUnion = finish.unionFinish && info->result().relation() == ElementRelation::Advantage;
    finish.poison = info->type() == DamageType::Poison;
    finish.maxTension = info->isMaxTension();
}

// beginStatusEffects calls this for each effect it stores, so an effect that replaces another is
// counted again.
void EnemyBattleCharacter::onAddStatusEffect(const AbstractStatusEffect& effect) {
    DungeonPlayStats::StatusEffectCounter& counter = stats().enemyStatusEffectCounter();
    counter.set(effect.category(), counter[effect.category()] + 1);
    if (effect.type() == StatusEffectType::Poison) stats().setSentPoison(true);
}

}  // namespace vesper
