/*
 * Implements the casts: attacks, absorption, healing and the two status spirits. Each
 * createTaskOnUse() settles its result while building the task and hands that same result to the
 * statistics, the numbers and the visual effect, so they agree. The finished task goes through
 * createUseTask() of the base, which notes the hit. The factory picks the class from the recorded
 * type and runs setup() before giving the magic out.
 */
#include "battle/magic/BattleMagics.h"

#include "app/tasks/TaskSystem.h"
#include "app/util/MathUtil.h"
#include "assets/R.h"
#include "battle/BattleUtil.h"
#include "battle/characters/EnemyBattleCharacter.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "data/master/SystemTable.h"
#include "data/master/TarotTable.h"
#include "data/save/DungeonPlayStats.h"

namespace vesper {

MagicType AttackBattleMagic::type() const {
    // A record of a type that is not an attack is played as Meteor; subclasses with their own
    // type() do not come here.
    return MagicTypeExtension::isAttack(status().type()) ? status().type() : MagicType::Meteor;
}

uint32_t AttackBattleMagic::modifiedPower() const {
    return player()->modifyPower(power());
}

bool AttackBattleMagic::applyTarot(const TarotSpecMasterData& row) {
    return applyPowerTarot(row, TarotEffectType::Magic_Attack_Up) || AbstractBattleMagic::applyTarot(row);
}

// Tension enters through the damage, agility through the hit probability and luck through the
// critical rate. Each call draws afresh, so a cast calls it once and passes the result on.
BattleActionResult AttackBattleMagic::drawAttack() const {
    const uint32_t damage = enemy()->calcDamageByPower(modifiedPower(), tensionCorrection());
    const ElementRelation relation = ElementTypeExtension::getRelation(element(), enemy()->element());
    return BattleUtil::createBattleActionResult(damage, relation, &randomRange().enemyDamage, calcHitProbability(),
                                                modifiedCritical());
}

TaskPtr AttackBattleMagic::createTaskOnUse(const Callbacks& callbacks) {
    const BattleActionResult result = drawAttack();
    const TaskPtr hit = createHitTask(result, callbacks);
    return createUseTask(result.hit(), enemy()->createAttackEffectTask(currentEffect(), result.effective(), {hit}));
}

TaskPtr AttackBattleMagic::createHitTask(const BattleActionResult& result, const Callbacks& callbacks) const {
    // Captures copies, because it runs after createTaskOnUse() has returned and the caller's
    // callbacks may be gone. A miss adds to magicMiss and stops there. A critical hit of 120 with
    // an advantage adds one each to magicHit, advantageMagic and attackCritical, reports 120 to
    // onDamage and adds 120 to this type's damage.
    const auto count = [type = type(), result, callbacks] {
        countHit(result.hit());
        if (!result.hit()) return;
        callbacks.onDamage(result.value());
        DungeonPlayStats::HitCounter& counter = stats().hitCounter();
        if (result.relation() == ElementRelation::Advantage) ++counter.advantageMagic;
        ++(result.critical() ? counter.attackCritical : counter.attackUncritical);
        stats()[type].damage += result.value();
    };
    DamageInformation info(result, DamageType::Magic);
    info.setIsMaxTension(player()->isFullMaxTension());
    return TaskSystem::of(count, enemy()->createHpAttackedTask(info));
}

TaskPtr AbsorbBattleMagic::createTaskOnUse(const Callbacks& callbacks) {
    // One draw serves both the damage and the MP; a second would give MP that does not match the
    // damage.
    const BattleActionResult attack = drawAttack();
    BattleActionResult absorbed(attack.hit());
    // Damage of 137 gives 7 MP, and 140 gives none.
    absorbed.setValue(attack.value() % 10);

    const TaskPtr hit = createHitTask(attack, callbacks);
    const TaskPtr gain =
        TaskSystem::of(player()->createMpHealTask(absorbed, true), [] { R::playSE(R::SE::Effect_Heal); });
    return createUseTask(attack.hit(),
                         enemy()->createAttackEffectTask(currentEffect(), attack.effective(), {hit, gain}));
}

// Healing does not override modifiedPower(), so this is the level's power plus tarot cards,
// without the player's modifyPower() that attacks go through.
uint32_t HealBattleMagic::currentHealValue() const {
    return BattleUtil::calcHeal(modifiedPower(), tensionCorrection());
}

bool HealBattleMagic::applyTarot(const TarotSpecMasterData& row) {
    return applyPowerTarot(row, TarotEffectType::Magic_Heal_Up) || AbstractBattleMagic::applyTarot(row);
}

// The hit is certain, but the amount still varies within the range and can be critical. The cast
// counts as a magic hit in the statistics, and onDamage is not called.
TaskPtr HealBattleMagic::createTaskOnUse(const Callbacks& /*callbacks*/) {
    const BattleActionResult result = BattleUtil::createBattleActionResult(
        currentHealValue(), &randomRange().playerHeal, BattleUtil::certain, modifiedCritical());
    const TaskPtr heal = TaskSystem::of([result] { countHit(result.hit()); }, player()->createHpHealTask(result, true));
    return createUseTask(result.hit(), player()->createEffectTask(currentEffect(), {heal}));
}

// Any other record becomes Invalid, for which statusEffectType() is Invalid too and currentValue()
// is 0.
MagicType StatusEffectBattleMagic::type() const {
    const MagicType recorded = status().type();
    return recorded == MagicType::Poison || recorded == MagicType::Time ? recorded : MagicType::Invalid;
}

StatusEffectType StatusEffectBattleMagic::statusEffectType() const {
    switch (type()) {
        case MagicType::Poison: return StatusEffectType::Poison;
        case MagicType::Time: return StatusEffectType::Deceleration;
        default: return StatusEffectType::Invalid;
    }
}

// Time has no strength of its own; its tension goes into modifiedDuration() instead.
uint32_t StatusEffectBattleMagic::currentValue() const {
    return type() == MagicType::Poison ? BattleUtil::calcPoisonDamage(modifiedPower(), tensionCorrection()) : 0;
}

Ref<AbstractBattleCharacter> StatusEffectBattleMagic::target() {
    return enemy();
}

// With a correction of 1.5 and a duration of 10, Time lasts 15 and Poison stays at 10, since its
// tension already counts in the damage.
float StatusEffectBattleMagic::modifiedDuration() const {
    return type() == MagicType::Time ? duration() * tensionCorrection() : duration();
}

bool StatusEffectBattleMagic::applyTarot(const TarotSpecMasterData& row) {
    // An attack card strengthens Poison. For Time the row falls through to the base, which reports
    // it as unused.
    if (type() == MagicType::Poison && applyPowerTarot(row, TarotEffectType::Magic_Attack_Up)) return true;
    return AbstractBattleMagic::applyTarot(row);
}

// Hit, duration and value are all settled here, so a change of tension or status effects before
// the task runs does not alter them.
TaskPtr StatusEffectBattleMagic::createTaskOnUse(const Callbacks& /*callbacks*/) {
    const bool hit = MathUtil::nextTrialByPercentage(calcHitProbability());
    StatusEffectParam param;
    param.setType(statusEffectType());
    param.duration = modifiedDuration();
    param.value = currentValue();

    // The initializer calls the method target(); inside the lambda the name means the captured
    // handle, which is tested because the enemy may be gone by then.
    const TaskPtr inflict = TaskSystem::of([target = target(), hit, param] {
        countHit(hit);
        if (hit && target) target->pushStatusEffect(param);
    });
    return createUseTask(hit, target()->createEffectTask(currentEffect(), {inflict}));
}

namespace {

BattleMagicPtr makeMagic(std::shared_ptr<MagicStatusLocalData> status) {
    // Attack types share one class and are taken out first, so the switch handles just the rest.
    // Types it does not list give null, which create() passes on without setup().
    if (MagicTypeExtension::isAttack(status->type())) return std::make_shared<AttackBattleMagic>(std::move(status));
    switch (status->type()) {
        case MagicType::Absorb: return std::make_shared<AbsorbBattleMagic>(std::move(status));
        case MagicType::Heal: return std::make_shared<HealBattleMagic>(std::move(status));
        case MagicType::Poison:
        case MagicType::Time: return std::make_shared<StatusEffectBattleMagic>(std::move(status));
        default: return nullptr;
    }
}

}  // namespace

BattleMagicPtr BattleMagicFactory::create(std::shared_ptr<MagicStatusLocalData> status) {
    BattleMagicPtr magic = status ? makeMagic(std::move(status)) : nullptr;
    if (magic) magic->setup();
    return magic;
}

}  // namespace vesper
