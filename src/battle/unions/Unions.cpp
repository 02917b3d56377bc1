/*
 * Turns a row of union master data into a move that can be played. The factory picks a class from
 * the row's type, that class works out its number from the row, the player and the party, and
 * createTaskOnUse wraps the number in a task. The number is fixed when the task is made, not when
 * it runs. The bonus healing is a separate task, which createTaskOnUse does not include.
 */
#include "battle/unions/Unions.h"

#include "app/tasks/TaskSystem.h"
#include "app/util/DebugUtil.h"
#include "app/util/MathUtil.h"
#include "battle/BattleUtil.h"
#include "battle/characters/EnemyBattleCharacter.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "data/runtime/DataManager.h"

namespace vesper {

std::string AbstractUnion::name() const {
    return BattleUtil::getUnionName(_master);
}

const MagicLocalData* AbstractUnion::referencedMagic() const {
    return playData().magics().get(_master->reference(), true);
}

uint32_t AbstractUnion::totalLevel() {
    uint32_t total = 0;
    for (const BattleMagicPtr& magic : player()->magics()) total += magic->likabilityLevel();
    return total;
}

// healHp is a percentage of the maximum HP, while healMp is a plain amount: with 200 maximum HP, a
// row with 25 and 30 gives back 50 HP and 30 MP.
TaskPtr AbstractUnion::createBonusTask() const {
    const auto heals = std::make_shared<TaskSystem>();
    if (healHp() > 0) {
        const uint32_t amount = MathUtil::multiplyByPercentage(player()->maxHp(), healHp());
        heals->add(player()->createHpHealTask(BattleActionResult(amount), true));
    }
    if (healMp() > 0) heals->add(player()->createMpHealTask(BattleActionResult(healMp()), true));
    return heals->hasTasks() ? heals : nullptr;
}

// Likability levels of 3, 4 and 5 with a value of 20 make 12 * 20 = 240.
uint32_t AttackUnion::calcDamage() const {
    switch (type()) {
        case UnionType::AttackByTotalLevel: return totalLevel() * value();
        case UnionType::AttackBySinglePower: return referencedPower() * value();
        default: DebugUtil::error("Unexpected type: " + master().typeString.text()); return 0;
    }
}

// Goes from the row to the player's spirit, and from the spirit's type to its MagicData, whose
// power depends on the likability level. If either is missing, the power is 0, and so is the
// damage.
uint32_t AttackUnion::referencedPower() const {
    const MagicLocalData* spirit = referencedMagic();
    if (!spirit) {
        DebugUtil::warning("Referenced magic is null: " + master().referenceString.text());
        return 0;
    }
    const MagicData* data = dataManager().magics().find(spirit->type());
    if (!data) {
        DebugUtil::warning("MagicData is not found: " + master().referenceString.text());
        return 0;
    }
    return data->spec().getPower(spirit->likabilityLevel());
}

TaskPtr AttackUnion::createTaskOnUse() const {
    const ElementRelation relation = ElementTypeExtension::getRelation(element(), enemy()->element());
    const auto result = BattleUtil::createBattleActionResult(calcDamage(), relation, nullptr, BattleUtil::certain, 0);
    // Updates the record when the task runs, so a task that is made and then dropped leaves the
    // statistics alone.
    const auto count = [damage = result.value()] {
        uint32_t& best = stats().maxActionDamage().unionDamage;
        best = std::max(best, damage);
    };
    const TaskPtr hit = TaskSystem::of(count, enemy()->createHpAttackedTask({result, DamageType::Union}));
    return enemy()->createAttackEffectTask(effect(), result.effective(), {hit});
}

uint32_t HealUnion::calcHealValue() const {
    if (type() == UnionType::HealHpRatio) return MathUtil::multiplyByPercentage(player()->maxHp(), value());
    DebugUtil::error("Unexpected type: " + master().typeString.text());
    return 0;
}

TaskPtr HealUnion::createTaskOnUse() const {
    return player()->createEffectTask(effect(),
                                      {player()->createHpHealTask(BattleActionResult(calcHealValue()), true)});
}

// The union keeps a pointer to the row, so the row must outlive it. A null row is read as None,
// which keeps it from being dereferenced.
std::unique_ptr<AbstractUnion> UnionFactory::create(const UnionMasterData* master) {
    switch (master ? master->type() : UnionType::None) {
        case UnionType::AttackByTotalLevel:
        case UnionType::AttackBySinglePower: return std::make_unique<AttackUnion>(*master);
        case UnionType::HealHpRatio: return std::make_unique<HealUnion>(*master);
        case UnionType::None: break;
    }
    return nullptr;
}

}  // namespace vesper
