/*
 * Holds what the casts of all spirits share: their figures, their visual effect and the bonus that
 * follows a strong cast. setup() looks up the player's record and the master data by type(), then
 * refreshExtra() sums the tarot bonuses that the getters add to the level figures. A subclass
 * builds its cast through createUseTask(), which notes the hit in _isHit when it runs. The task
 * from createTaskAfterUse() reads that flag, so it has to run after the cast.
 */
#include "battle/magic/AbstractBattleMagic.h"

#include "app/Definitions.h"
#include "app/util/MathUtil.h"
#include "battle/BattleUtil.h"
#include "battle/HeldTarots.h"
#include "battle/characters/EnemyBattleCharacter.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "data/runtime/DataManager.h"

namespace vesper {

namespace {

struct MagicEffects {
    MagicType type;
    std::array<R::Effect, Definitions::maxTension> byTension;
};

using enum R::Effect;
// Indexed by tension less one: Fire shows Attack_Magic_Fire at tension 1, Attack_Fire_S at 2 and
// Attack_Fire_L at 3 and 4. A type without a row has no effect to show.
constexpr MagicEffects effectTable[] = {
    {MagicType::Fire, {Attack_Magic_Fire, Attack_Fire_S, Attack_Fire_L, Attack_Fire_L}},
    {MagicType::Water, {Attack_Magic_Water, Attack_Water_S, Attack_Water_L, Attack_Water_L}},
    {MagicType::Wind, {Attack_Magic_Wind, Attack_Wind_S, Attack_Wind_L, Attack_Wind_L}},
    {MagicType::Light, {Attack_Magic_Light, Attack_Light_S, Attack_Light_L, Attack_Light_L}},
    {MagicType::Dark, {Attack_Magic_Dark, Attack_Dark_S, Attack_Dark_L, Attack_Dark_L}},
    {MagicType::Meteor, {Attack_Magic_Meteor, Attack_Meteor_S, Attack_Meteor_L, Attack_Meteor_L}},
    {MagicType::Heal, {Heal_S, Heal_S, Heal_L, Heal_L}},
    {MagicType::Poison, {Debuff_Poison_S, Debuff_Poison_S, Debuff_Poison_L, Debuff_Poison_L}},
    {MagicType::Time, {Debuff_Time_S, Debuff_Time_S, Debuff_Time_L, Debuff_Time_L}},
    {MagicType::Absorb, {Attack_Absorb_S, Attack_Absorb_S, Attack_Absorb_L, Attack_Absorb_L}},
};

/// A bonus that works on the status effects that its target already has.
struct CategoryBonus {
    MagicBonusType type;
    StatusEffectCategory category;
    // A member pointer, so that one task in createBonusTask() serves both extending and clearing.
    TaskPtr (AbstractBattleCharacter::*createTask)(StatusEffectCategory);
};

constexpr auto extend = &AbstractBattleCharacter::createExtendStatusEffectTask;
constexpr auto cancel = &AbstractBattleCharacter::createClearStatusEffectTask;
constexpr CategoryBonus categoryBonuses[] = {
    {MagicBonusType::ExtendStatusEffect, StatusEffectCategory::Invalid, extend},
    {MagicBonusType::ExtendBuff, StatusEffectCategory::Buff, extend},
    {MagicBonusType::ExtendDebuff, StatusEffectCategory::Debuff, extend},
    {MagicBonusType::CancelStatusEffect, StatusEffectCategory::Invalid, cancel},
    {MagicBonusType::CancelBuff, StatusEffectCategory::Buff, cancel},
    {MagicBonusType::CancelDebuff, StatusEffectCategory::Debuff, cancel},
};

}  // namespace

// Kept out of the constructor because type() is pure virtual there. Until this has run, the level
// reads as 1 and data() gives the unlisted entry.
void AbstractBattleMagic::setup() {
    _localData = playData().getMagic(type());
    _data = dataManager().magics().find(type());
    refreshExtra();
}

// Starts again from zero, so it can be repeated whenever the held cards change without counting a
// card twice. It also discards whatever the setters of the extras had stored.
void AbstractBattleMagic::refreshExtra() {
    _powerExtra = _agilityExtra = _luckExtra = _durationExtraRatio = 0;
    for (const TarotData* card : heldTarots()) {
        for (const TarotSpecMasterData* row : card->children()) {
            // A row with the target Invalid applies to every magic; otherwise the target must be
            // this magic's type.
            if (row->effectTarget() == MagicType::Invalid || row->effectTarget() == type()) applyTarot(*row);
        }
    }
}

// Overrides try their own power row first and come here for the rest. Values add up: two duration
// rows of 10 and 20 make a ratio of 30, which duration() applies once.
bool AbstractBattleMagic::applyTarot(const TarotSpecMasterData& row) {
    switch (row.effectType()) {
        case TarotEffectType::Magic_Agility_Up: _agilityExtra += row.effectValue; return true;
        case TarotEffectType::Magic_Luck_Up: _luckExtra += row.effectValue; return true;
        case TarotEffectType::Magic_Duration_Up: _durationExtraRatio += row.effectValue; return true;
        default: return false;
    }
}

// The row type that raises power differs between magics, so the subclass names it. True tells the
// override that the row is used up and the base need not be asked.
bool AbstractBattleMagic::applyPowerTarot(const TarotSpecMasterData& row, TarotEffectType effectType) {
    if (row.effectType() != effectType) return false;
    _powerExtra += row.effectValue;
    return true;
}

const MagicData& AbstractBattleMagic::data() const {
    // Static, so the returned reference stays valid after the call and master(), spec() and
    // bonus() work without a null check.
    static const MagicData unlisted(MagicType::Invalid);
    return _data ? *_data : unlisted;
}

uint32_t AbstractBattleMagic::likabilityLevel() const {
    return _localData ? _localData->likabilityLevel() : 1;
}

bool AbstractBattleMagic::isMaxTension() const {
    return tension() >= Definitions::maxTension;
}

std::optional<R::Effect> AbstractBattleMagic::currentEffect() const {
    const auto row = std::ranges::find(effectTable, type(), &MagicEffects::type);
    if (row == std::end(effectTable)) return std::nullopt;
    // Tension 0 takes the last entry, the one for maximum tension. A tension above the table's
    // size makes at() throw.
    return tension() > 0 ? row->byTension.at(tension() - 1) : row->byTension.back();
}

float AbstractBattleMagic::duration() const {
    return MathUtil::addPercentage(durationBase(), _durationExtraRatio);
}

uint32_t AbstractBattleMagic::modifiedAgility() const {
    return player()->modifyAgility(agility());
}

uint32_t AbstractBattleMagic::modifiedLuck() const {
    return player()->modifyLuck(luck());
}

// Luck is modified before it is turned into a critical rate, and that rate is then modified again,
// so changes to luck and to the critical rate both count.
uint32_t AbstractBattleMagic::modifiedCritical() const {
    return player()->modifyCritical(BattleUtil::calcCritical(modifiedLuck()));
}

uint32_t AbstractBattleMagic::calcHitProbability() const {
    return BattleUtil::calcHitProbability(modifiedAgility(), enemy()->modifiedAgility());
}

void AbstractBattleMagic::countHit(bool hit) {
    DungeonPlayStats::HitCounter& counter = stats().hitCounter();
    // The conditional yields the counter itself, not a copy, so the increment lands in the
    // statistics.
    ++(hit ? counter.magicHit : counter.magicMiss);
}

// The hit was drawn earlier, but the flag changes when the queue reaches this step, ahead of the
// effect. Holding a shared pointer to itself keeps the magic alive until then, so the magic must
// be owned by a shared_ptr.
TaskPtr AbstractBattleMagic::createUseTask(bool hit, TaskPtr effectTask) {
    return TaskQueue::of([self = shared_from_this(), hit] { self->_isHit = hit; }, std::move(effectTask));
}

// Tension is read now and the hit later. Build this while the tension still is that of the cast:
// if it were reduced first, atMaximum would be false and the bonus lost.
TaskPtr AbstractBattleMagic::createTaskAfterUse() {
    return TaskQueue::of([self = shared_from_this(), atMaximum = isMaxTension()](TaskQueue& queue) {
        if (atMaximum && self->_isHit) queue.add(self->createBonusTask());
    });
}

// A target named in the master data wins. Without one, a StatusEffect bonus falls back on its
// effect: a buff goes to the player, a debuff to the enemy. Other bonuses get null, and their task
// then does nothing.
Ref<AbstractBattleCharacter> AbstractBattleMagic::bonusTarget() const {
    std::optional<MagicBonusTarget> target = bonus().target();
    if (!target && bonus().type() == MagicBonusType::StatusEffect) {
        if (StatusEffectTypeExtension::isBuff(bonus().statusEffectType())) target = MagicBonusTarget::Player;
        if (StatusEffectTypeExtension::isDebuff(bonus().statusEffectType())) target = MagicBonusTarget::Enemy;
    }
    if (target == MagicBonusTarget::Player) return player();
    if (target == MagicBonusTarget::Enemy) return enemy();
    return nullptr;
}

TaskPtr AbstractBattleMagic::createBonusTask() const {
    if (bonus().type() == MagicBonusType::StatusEffect) {
        StatusEffectParam param;
        param.setType(bonus().statusEffectType());
        param.duration = bonus().duration;
        param.value = bonus().value;
        return TaskQueue::of([target = bonusTarget(), param] {
            // Checked when the step runs, because the cast's own damage may have felled the target
            // since the task was built.
            if (target && target->alive()) target->pushStatusEffect(param);
        });
    }

    const auto kind = std::ranges::find(categoryBonuses, bonus().type(), &CategoryBonus::type);
    if (kind == std::end(categoryBonuses)) return nullptr;
    // `kind` points into a constant table, so it stays valid for as long as the task does. The
    // inner task is created when the queue gets here, so the test sees the effects that the target
    // has at that moment.
    return TaskQueue::of([target = bonusTarget(), kind](TaskQueue& queue) {
        if (!target || !target->alive() || !target->hasStatusEffect(kind->category)) return;
        queue.add(std::invoke(kind->createTask, *target, kind->category));
    });
}

}  // namespace vesper
