/*
 * Describes the union rows to the Fields object and answers which spirits a union accepts. The
 * condition is a set of ten flags, and contains() is the one place that maps a spirit to its flag;
 * the other three queries are built on it. A new spirit therefore needs a flag, an entry in
 * fields() and a case in contains().
 */
#include "data/master/UnionRows.h"

#include "app/Definitions.h"
#include "engine/core/Fields.h"

namespace vesper {

void UnionConditionParam::fields(Fields& f) {
    f("fire", fire);
    f("water", water);
    f("wind", wind);
    f("light", light);
    f("dark", dark);
    f("meteor", meteor);
    f("heal", heal);
    f("poison", poison);
    f("time", time);
    f("absorb", absorb);
}

void UnionMasterData::fields(Fields& f) {
    f("key", key);
    f("name", name);
    f("descriptionKey", descriptionKey);
    f("typeString", typeString);
    f("point", point);
    f("elementString", elementString);
    f("referenceString", referenceString);
    f("value", value);
    f("healHp", healHp);
    f("healMp", healMp);
    f("effectString", effectString);
    f("condition", condition);
}

AbstractMasterData::Children UnionMasterData::children() {
    return childrenOf(condition);
}

void UnionMasterData::onXmlDeserialized() {
    AbstractMasterData::onXmlDeserialized();
    trimAscii(key, name, descriptionKey);
}

void UnionLocaleMasterData::fields(Fields& f) {
    f("questKey", questKey);
    f("localeKey", localeKey);
}

void UnionLocaleMasterData::onXmlDeserialized() {
    trimAscii(questKey, localeKey);
}

bool UnionConditionParam::contains(MagicType type) const {
    switch (type) {
        case MagicType::Meteor: return meteor;
        case MagicType::Fire: return fire;
        case MagicType::Water: return water;
        case MagicType::Wind: return wind;
        case MagicType::Light: return light;
        case MagicType::Dark: return dark;
        case MagicType::Heal: return heal;
        case MagicType::Poison: return poison;
        case MagicType::Time: return time;
        case MagicType::Absorb: return absorb;
        // Invalid has no flag and leaves the switch for the false below, as does a value that
        // matches no case.
        case MagicType::Invalid: break;
    }
    return false;
}

std::vector<MagicType> UnionConditionParam::types() const {
    // Starts from the full list of enum values and drops those without a set flag, so the result
    // keeps the order of enumValues.
    std::vector<MagicType> types = enumValues<MagicType>();
    std::erase_if(types, [this](MagicType type) { return !contains(type); });
    return types;
}

bool UnionConditionParam::containsAll(const std::vector<MagicType>& types) const {
    // An empty list gives true, since there is no spirit to fail the test.
    return std::ranges::all_of(types, [this](MagicType type) { return contains(type); });
}

bool UnionConditionParam::isAvailable(const std::vector<MagicType>& types) const {
    // Counts entries, not distinct spirits, so a spirit listed twice counts twice. If the party
    // limit were 3, a list with two accepted spirits and one other would give false.
    return std::ranges::count_if(types, [this](MagicType type) { return contains(type); }) >=
           Definitions::maxPartyMembers;
}

}  // namespace vesper
