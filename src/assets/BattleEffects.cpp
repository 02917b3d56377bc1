/*
 * Answers questions about battle effects: which are common, which belong to a magic, whether one
 * may be turned over and which sound it has. The effect lists are static and never change, so the
 * spans handed out stay valid after the call.
 */
#include "assets/GameEnums.h"
#include "assets/R.h"
#include "assets/ResourceTables.h"

namespace vesper::R {

std::span<const Effect> commonEffects() {
    using enum Effect;
    // The two heals are here because regeneration and enemies' healing play them without any row naming them.
    static constexpr Effect effects[] = {
        Attack_Normal,   Attack_Critical, Buff,          Buff_Cancel,   Buff_Extend, Debuff,
        Debuff_Poison_S, Debuff_Poison_L, Debuff_Time_S, Debuff_Time_L, Heal_S,      Heal_MP,
    };
    return effects;
}

std::span<const Effect> getMagicEffects(MagicType type) {
    using enum Effect;
    // Heal_S and the poison and time effects are in commonEffects as well, so joining the two
    // lists gives duplicates.
    static const std::map<MagicType, std::vector<Effect>> magicEffects = {
        {MagicType::Fire, {Attack_Magic_Fire, Attack_Fire_S, Attack_Fire_L}},
        {MagicType::Water, {Attack_Magic_Water, Attack_Water_S, Attack_Water_L}},
        {MagicType::Wind, {Attack_Magic_Wind, Attack_Wind_S, Attack_Wind_L}},
        {MagicType::Light, {Attack_Magic_Light, Attack_Light_S, Attack_Light_L}},
        {MagicType::Dark, {Attack_Magic_Dark, Attack_Dark_S, Attack_Dark_L}},
        {MagicType::Meteor, {Attack_Magic_Meteor, Attack_Meteor_S, Attack_Meteor_L}},
        {MagicType::Heal, {Heal_S, Heal_L}},
        {MagicType::Poison, {Debuff_Poison_S, Debuff_Poison_L}},
        {MagicType::Time, {Debuff_Time_S, Debuff_Time_L}},
        {MagicType::Absorb, {Attack_Absorb_S, Attack_Absorb_L}},
    };
    const auto found = magicEffects.find(type);
    // A type without an entry, such as Invalid, gives an empty span.
    return found != magicEffects.end() ? found->second : std::span<const Effect>();
}

bool canTurnOver(Effect effect) {
    // The spelling decides: Buff_Cancel and Debuff_Time_S give false and Heal_S gives true, so
    // renaming an effect can change the answer.
    const std::string_view name = enumName(effect);
    return !name.starts_with("Buff") && !name.starts_with("Debuff");
}

std::optional<SE> getEffectSE(Effect effect) {
    const auto row = std::ranges::find(effectRows, effect, &EffectRow::key);
    // An empty answer means no row for the effect, or a row without a sound.
    return row != effectRows.end() ? row->sound : std::nullopt;
}

}  // namespace vesper::R
