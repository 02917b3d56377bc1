/*
 * Holds the player's magics, MP, union gauge and tarot bonuses, and answers what can be cast with
 * them. onSetupSpec gathers the tarot bonuses and the base MP, which createStatusData needs for
 * the starting MP; onSetupStatus then builds the magics and the union from the status records. MP
 * damage and healing can act at once or collect in _delayedProcess until applyDamage settles them
 * together. Damage, healing and status effects are also tallied in stats().
 */
#include "battle/characters/PlayerBattleCharacter.h"

#include "app/util/DebugUtil.h"
#include "app/util/IntegerExtension.h"
#include "app/util/MathUtil.h"
#include "battle/BattleUtil.h"
#include "battle/GuardedStep.h"
#include "battle/HeldTarots.h"
#include "battle/magic/BattleMagics.h"
#include "battle/unions/Unions.h"
#include "data/runtime/DataManager.h"
#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"

namespace vesper {

void PlayerBattleCharacter::fields(Fields& f) {
    AbstractBattleCharacter::fields(f);
    f("cameraLookTarget", _cameraLookTarget);
    f("revivedSprite", _revivedSprite);
    f("revivedSprite2", _revivedSprite2);
    f("questKeyOnChangeSprite", _questKeyOnChangeSprite);
    // The quest is required only when a key is given, so a player without a second revived look
    // needs none.
    if (!_questKeyOnChangeSprite.empty()) f.require("quest", _questKeyOnChangeSprite);
}

void PlayerBattleCharacter::onWake() {
    AbstractBattleCharacter::onWake();
    // Saved before changeSprite can replace it, since this is the picture an undone revival
    // returns to.
    _defaultSprite = bodySprite();
    centerCameraLookTarget();
}

// The player wakes before the scene that holds it, and so may have to wait for its set-up. It is done only once,
// because from then on the camera follows the target.
void PlayerBattleCharacter::centerCameraLookTarget() {
    // The order of the two tests matters: without a scene the exchange is skipped, so the flag
    // stays clear and a later call can still do the work.
    if (!scene() || std::exchange(_cameraLookTargetCentered, true)) return;
    Transform& target = _cameraLookTarget->transform();
    target.setPosition({scene()->getCenterPositionX(), target.position().y});
}

void PlayerBattleCharacter::onSetupSpec() {
    centerCameraLookTarget();
    applyTarots();
    _maxMp = spec().mp();
}

// Starts from zero so that setting up the spec again does not add the same cards twice. Bonuses of
// one kind are summed, not compounded: MP_Up rows of 10 and 5 make a ratio of 15.
void PlayerBattleCharacter::applyTarots() {
    setMaxHpExtraRatio(0);
    setDefenceExtra(0);
    setAgilityExtra(0);
    _mpExtraRatio = 0;
    _initialUnionRatio = 0;
    for (const TarotData* card : heldTarots()) applyTarot(*card);
}

void PlayerBattleCharacter::applyTarot(const TarotData& data) {
    for (const TarotSpecMasterData* row : data.children()) {
        const uint32_t value = row->effectValue;
        switch (row->effectType()) {
            case TarotEffectType::Union_Up: _initialUnionRatio += value; break;
            case TarotEffectType::HP_Up: setMaxHpExtraRatio(maxHpExtraRatio() + value); break;
            case TarotEffectType::MP_Up: _mpExtraRatio += value; break;
            case TarotEffectType::Agility_Up: setAgilityExtra(agilityExtra() + value); break;
            case TarotEffectType::Defence_Up: setDefenceExtra(defenceExtra() + value); break;
            default: break;  // The magics take the rest.
        }
    }
}

// Needs onSetupSpec to have run, because maxMp() depends on the base MP and the tarot ratio set
// there. Empty party slots, marked Invalid, get no record.
std::shared_ptr<PlayerBattleCharacterStatusLocalData> PlayerBattleCharacter::createStatusData() {
    const auto fresh = AbstractBattleCharacterOf::createStatusData();
    for (const MagicType type : playData().magics().currentParty().types()) {
        if (type != MagicType::Invalid) fresh->magics().push_back(std::make_shared<MagicStatusLocalData>(type));
    }
    fresh->setMp(maxMp());
    return fresh;
}

void PlayerBattleCharacter::onSetupStatus(bool newStatus) {
    _magics.clear();
    std::vector<MagicType> types;
    for (const auto& record : status()->magics()) {
        const BattleMagicPtr magic = BattleMagicFactory::create(record);
        if (!magic) continue;
        // Asked before the magic joins _magics, or it would find itself. A party of types A, A and
        // B keeps three magics but passes only A and B on to the choice of union.
        if (!getMagic(magic->type())) types.push_back(magic->type());
        _magics.push_back(magic);
    }

    _battleUnion = UnionFactory::create(BattleUtil::getPreferredUnion(types));
    DebugUtil::log("Union: " + (_battleUnion ? _battleUnion->name() : std::string()));
    // An existing status with a union keeps the gauge it had; otherwise the gauge starts at the
    // share given by the tarots.
    if (newStatus || !_battleUnion) setUnionGauge(MathUtil::multiplyByPercentage(maxUnion(), _initialUnionRatio));

    changeSprite(status()->revived());
}

void PlayerBattleCharacter::changeSprite(bool revived) {
    if (!revived) {
        setBodySprite(_defaultSprite);
    } else {
        const bool secondLook = playData().questCompletions().isCompleted(_questKeyOnChangeSprite);
        setBodySprite(secondLook ? _revivedSprite2 : _revivedSprite);
    }
}

uint32_t PlayerBattleCharacter::maxMp() const {
    return MathUtil::addPercentage(_maxMp, _mpExtraRatio);
}

float PlayerBattleCharacter::mpRatio() const {
    return MathUtil::calcRatio(0, maxMp(), mp());
}

float PlayerBattleCharacter::unionRatio() const {
    return MathUtil::calcRatio(0, maxUnion(), unionGauge());
}

// Goes through the magics in order and skips what the remaining MP cannot pay for, without
// stopping there. With 50 MP and costs of 30, 25 and 20 it takes the first, passes over the second
// with 20 left, and takes the third. Magics without tension are left out. The pointers belong to
// _magics and last only until onSetupStatus rebuilds it.
std::vector<AbstractBattleMagic*> PlayerBattleCharacter::affordableMagics() const {
    std::vector<AbstractBattleMagic*> affordable;
    uint32_t mpLeft = mp();
    for (const BattleMagicPtr& magic : _magics) {
        if (magic->tension() == 0 || magic->magicPower() > mpLeft) continue;
        mpLeft -= magic->magicPower();
        affordable.push_back(magic.get());
    }
    return affordable;
}

// The price of casting now. It cannot exceed mp(), because affordableMagics() deducts each cost
// from what is left.
uint32_t PlayerBattleCharacter::nextMp() const {
    uint32_t cost = 0;
    for (const AbstractBattleMagic* magic : affordableMagics()) cost += magic->magicPower();
    return cost;
}

// Looks at all magics, not just the affordable ones: a single one below maximum tension makes it
// false, and so does an empty list. With a total cost of 60, 60 MP is not enough but 61 is.
bool PlayerBattleCharacter::isFullMaxTension() const {
    uint32_t cost = 0;
    for (const BattleMagicPtr& magic : _magics) {
        if (!magic->isMaxTension()) return false;
        cost += magic->magicPower();
    }
    // A cast that spends the very last point does not count.
    return !_magics.empty() && cost < mp();
}

BattleMagicPtr PlayerBattleCharacter::getMagic(MagicType type) const {
    const auto found = std::ranges::find(_magics, type, &AbstractBattleMagic::type);
    return found != _magics.end() ? *found : nullptr;
}

void PlayerBattleCharacter::notifyMagics(const std::function<void(AbstractBattleMagic&)>& action) const {
    for (const BattleMagicPtr& magic : _magics) action(*magic);
}

void PlayerBattleCharacter::addTension(int delta) {
    for (const BattleMagicPtr& magic : _magics) magic->addTension(delta);
}

void PlayerBattleCharacter::coolDown() {
    for (const BattleMagicPtr& magic : _magics) magic->setTension(0);
    ++stats().activityCounter().coolDown;
}

TaskPtr PlayerBattleCharacter::createForceTensionTask(int delta) {
    return TaskQueue::of(guardedStep(this, [this, delta] {
        // The guard is checked when the step runs, so one gained or lost after the task was built
        // still counts.
        if (!hasStatusEffect(StatusEffectType::TensionGuard)) addTension(delta);
    }));
}

TaskPtr PlayerBattleCharacter::createForceUnionTask(int delta) {
    return TaskQueue::of(
        guardedStep(this, [this, delta] { setUnionGauge(IntegerExtension::add(unionGauge(), delta)); }));
}

uint32_t PlayerBattleCharacter::calcDamageByPower(uint32_t power) const {
    return BattleUtil::calcPlayerDamageByPower(power, modifiedDefence());
}

uint32_t PlayerBattleCharacter::modifyMpDamage(uint32_t damage) const {
    return hasStatusEffect(StatusEffectType::MpGuard) ? 0 : damage;
}

// A guarded hit stays a hit with a value of 0: receiveMpDamage then ignores it and no knock-back
// follows, but the scene still gets the effect to show.
TaskPtr PlayerBattleCharacter::createMpAttackedTask(BattleActionResult result) {
    if (alive() && result.hit()) result.setValue(modifyMpDamage(result.value()));
    return createMpDamageTask(result, true);
}

TaskPtr PlayerBattleCharacter::createMpDamageTask(const BattleActionResult& result, bool delayed) {
    return TaskQueue::of(guardedStep(this, [this, result, delayed] {
        if (alive() && result.hit()) receiveMpDamage(result.value(), delayed);
        scene()->addMpDamageEffect(*this, result);
    }));
}

void PlayerBattleCharacter::receiveMpDamage(uint32_t damage, bool delayed) {
    if (damage == 0) return;
    if (delayed) {
        // Capped at the current MP so that a later heal in the same batch counts in full. With 40
        // MP, two hits of 30 make 40 and not 60; a heal of 10 brings that to 30, and applyDamage
        // leaves 10 MP.
        _delayedProcess.mpDamage = std::min<int64_t>(_delayedProcess.mpDamage + damage, mp());
        _delayedProcess.mpDamaged = true;
    } else {
        addMp(-int64_t{damage});
        onMpDamaged();
    }
}

TaskPtr PlayerBattleCharacter::createMpHealTask(const BattleActionResult& result, bool delayed) {
    return TaskQueue::of(guardedStep(this, [this, result, delayed] {
        const uint32_t amount = alive() && result.hit() ? result.value() : 0;
        if (delayed) {
            // May fall below zero when healing outweighs damage; applyDamage then adds MP, which
            // is why the batch is signed.
            _delayedProcess.mpDamage -= amount;
        } else {
            addMp(amount);
        }
        scene()->addMpHealEffect(*this, result);
    }));
}

void PlayerBattleCharacter::applyDamage() {
    // Comes first, so that alive() below already reflects the HP damage of this batch.
    AbstractBattleCharacter::applyDamage();
    // Takes the batch and clears it in one step, so that nothing in it is applied twice.
    const DelayedProcess batch = std::exchange(_delayedProcess, {});
    addMp(-batch.mpDamage);
    // A knock-back would take the place of the die animation.
    if (batch.mpDamaged && alive()) onMpDamaged();
}

void PlayerBattleCharacter::addMp(int64_t amount) {
    // The sum is made in signed 64 bits, so 20 MP with an amount of -50 gives -30 and is clamped
    // to 0 instead of wrapping.
    setMp(static_cast<uint32_t>(std::clamp<int64_t>(mp() + amount, 0, maxMp())));
}

void PlayerBattleCharacter::onMpDamaged() {
    scene()->onPlayerDamaged();
    setUniqueAnimationTrigger(Trigger::toKnockBack);
}

void PlayerBattleCharacter::onHpDamaged(bool attacked) {
    AbstractBattleCharacter::onHpDamaged(attacked);
    if (attacked) scene()->onPlayerDamaged();

    // In whole numbers, because 0.3f * 100 is more than 30.
    const uint64_t threshold = dataManager().playerSpec().master().reviveThreshold;
    // With a threshold of 30 and 200 maximum HP the revival starts at 60 HP, where both sides are
    // 6000, but not yet at 61. The 64-bit factors keep the products from overflowing.
    if (status()->revived() || uint64_t{hp()} * 100 > threshold * maxHp()) return;
    // Set before the scene is told, so further damage cannot ask for the revival again while it is
    // still to be played.
    status()->setRevived(true);
    scene()->onPlayerReviving();
}

void PlayerBattleCharacter::onNotifyHpDamage(const DamageInformation& info) {
    DungeonPlayStats::DamageCounter& total = stats().playerTotalDamage();
    total.hp += info.result().value();
    ++total.hpCount;
    DebugUtil::logFormat("合計ダメージ: {0} (+{1})", total.hp, info.result().value());
    DebugUtil::logFormat("合計ダメージ回数: {0}", total.hpCount);
}

void PlayerBattleCharacter::onNotifyHpHeal(const BattleActionResult& /*result*/,
                                           const BattleActionResult& actualResult) {
    DungeonPlayStats::DamageCounter& total = stats().playerTotalHeal();
    // Tallies the actual result, not the nominal one, which is left unused here.
    total.hp += actualResult.value();
    ++total.hpCount;
    DebugUtil::logFormat("実際の合計回復量: {0} (+{1})", total.hp, actualResult.value());
    DebugUtil::logFormat("合計回復回数: {0}", total.hpCount);
}

void PlayerBattleCharacter::onAddStatusEffect(const AbstractStatusEffect& effect) {
    DungeonPlayStats::StatusEffectCounter& counter = stats().playerStatusEffectCounter();
    counter.set(effect.category(), counter[effect.category()] + 1);
}

uint32_t PlayerBattleCharacter::increaseValueByDeltaTime(float& remaining, float speed, float deltaTime) {
    const float total = speed * deltaTime + remaining;
    const uint32_t points = MathUtil::roundToUint(total);
    // Carries over what rounding left, so that slow rates are not lost between frames: a total of
    // 2.3 gives 2 points and keeps 0.3 for the next call. The caller must pass the same variable
    // each time.
    remaining = total - static_cast<float>(points);
    return points;
}

}  // namespace vesper
