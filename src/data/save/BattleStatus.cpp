/*
 * Names the saved fields of battle records and brings what was read back within the rules that
 * play keeps. Each `fields` lists its members under the keys used in the save, so renaming a key
 * loses touch with existing saves. The `afterRead` steps then drop or limit values that the game
 * could not use.
 */
#include "data/save/BattleStatus.h"

#include "app/Definitions.h"
#include "app/util/DebugUtil.h"
#include "app/util/IntegerExtension.h"
#include "data/save/SerializableContainers.h"

#include <fmt/core.h>

namespace vesper {

void StatusEffectLocalData::fields(Fields& f) {
    f("_master", _master);
    f("_remainingTime", _remainingTime);
}

void StatusEffectHistory::fields(Fields& f) {
    f("_history", entries);
}

void StatusEffectHistory::afterRead() {
    const size_t unknown =
        std::erase_if(entries, [](const auto& entry) { return !entry || entry->type() == StatusEffectType::Invalid; });
    DebugUtil::assertThat(
        unknown == 0, fmt::format("[セーブデータ読み込み] 存在しないステータス効果を無視しました（{0}個）", unknown));

    // As in battle, a later effect replaces an earlier one of its type.
    for (const auto& entry : std::exchange(entries, {})) {
        // The entries are rebuilt one at a time from the old list. Types A, B, A end as B, A: the
        // later A replaces the first and takes its place at the end.
        std::erase_if(entries, [&](const auto& earlier) { return earlier->type() == entry->type(); });
        entries.push_back(entry);
    }
}

void MagicStatusLocalData::setTension(uint32_t tension) {
    // Changes and values read from a save both pass through here, so the upper limit is kept in
    // one place.
    _tenstion = std::min(tension, Definitions::maxTension);
}

void MagicStatusLocalData::addTension(int delta) {
    setTension(IntegerExtension::add(_tenstion, delta));
}

void MagicStatusLocalData::fields(Fields& f) {
    enumByName(f, "_typeString", _type);
    // Existing saves spell it this way.
    f("_tenstion", _tenstion);
}

void BattleCharacterStatusLocalData::fields(Fields& f) {
    f("_hp", _hp);
    f("_statusEffects", _statusEffects);
}

bool PlayerBattleCharacterStatusLocalData::isOnly(const std::function<bool(MagicType)>& predicate) const {
    // Empty slots are skipped, so a party of nothing but empty slots is not "only" anything and
    // gives false.
    bool hasSpirit = false;
    for (const auto& magic : _magics) {
        if (magic->type() == MagicType::Invalid) continue;
        if (!predicate(magic->type())) return false;
        hasSpirit = true;
    }
    return hasSpirit;
}

bool PlayerBattleCharacterStatusLocalData::isOnlyAttackMagics() const {
    return isOnly(MagicTypeExtension::isAttack);
}

bool PlayerBattleCharacterStatusLocalData::isOnlyMaleMagics() const {
    return isOnly(
        [](MagicType type) { return EventCharacterTypeExtension::isMale(MagicTypeExtension::toEventCharacter(type)); });
}

bool PlayerBattleCharacterStatusLocalData::isOnlyFemaleMagics() const {
    return isOnly([](MagicType type) {
        return EventCharacterTypeExtension::isFemale(MagicTypeExtension::toEventCharacter(type));
    });
}

void PlayerBattleCharacterStatusLocalData::fields(Fields& f) {
    // `fields` is not virtual and this one hides the base's, so the health and status effects are
    // saved only through this explicit call.
    BattleCharacterStatusLocalData::fields(f);
    f("_revived", _revived);
    f("_mp", _mp);
    f("_union", _union);
    f("_magics", _magics);
}

}  // namespace vesper
