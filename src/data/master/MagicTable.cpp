/*
 * Describes the magic table to the loader and looks up the union gauge increment.
 * MagicSpecMasterDataContent is the root: its fields() names the single system row and the lists,
 * and its children() exposes the same members as nested data. Rows with nested parts list them in
 * turn, so a walk from the root reaches the bonus, the curves and the likes and dislikes.
 */
#include "data/master/MagicTable.h"

#include "app/Definitions.h"
#include "engine/core/Fields.h"

namespace vesper {

void MagicSystemMasterData::fields(Fields& f) {
    f("attackDamageExpression", attackDamageExpression);
    f("healExpression", healExpression);
    f("poisonDamageExpression", poisonDamageExpression);
    f("absorbExpression", absorbExpression);
    f("unionIncrement1", unionIncrement1);
    f("unionIncrement2", unionIncrement2);
    f("unionIncrement3", unionIncrement3);
    f("unionIncrement4", unionIncrement4);
}

void MagicBonusParam::fields(Fields& f) {
    f("typeString", typeString);
    f("targetString", targetString);
    f("statusEffectTypeString", statusEffectTypeString);
    f("duration", duration);
    f("value", value);
}

void MagicMasterData::fields(Fields& f) {
    f("typeString", typeString);
    f("initialLevel", initialLevel);
    f("bonus", bonus);
    f("tensionCorrection1", tensionCorrection1);
    f("tensionCorrection2", tensionCorrection2);
    f("tensionCorrection3", tensionCorrection3);
    f("tensionCorrection4", tensionCorrection4);
    f("descriptionKey", descriptionKey);
}

AbstractMasterData::Children MagicMasterData::children() {
    return childrenOf(bonus);
}

void MagicSpecMasterData::fields(Fields& f) {
    f("typeString", typeString);
    f("level", level);
    f("power", power);
    f("agility", agility);
    f("duration", duration);
    f("luck", luck);
}

// The curves are listed because each is master data itself; typeString and level are plain columns
// and stay out.
AbstractMasterData::Children MagicSpecMasterData::children() {
    return childrenOf(power, agility, duration, luck);
}

void LikesOrDislikesMasterData::fields(Fields& f) {
    f("first", first);
    f("second", second);
    f("third", third);
}

void LikesOrDislikesMasterData::onXmlDeserialized() {
    trimAscii(first, second, third);
}

void MagicProfileMasterData::fields(Fields& f) {
    f("typeString", typeString);
    f("baseLevel", baseLevel);
    f("comment", comment);
    f("likes", likes);
    f("dislikes", dislikes);
}

AbstractMasterData::Children MagicProfileMasterData::children() {
    return childrenOf(likes, dislikes);
}

void MagicProfileMasterData::onXmlDeserialized() {
    // This row has both children and a string of its own, so the base version still runs before
    // the trim. The overrides here that skip it belong to rows without a children() of their own.
    AbstractMasterData::onXmlDeserialized();
    trimAscii(comment);
}

void MagicSpecMasterDataContent::fields(Fields& f) {
    f("system", system);
    f("magicList", magicList);
    f("specList", specList);
    f("profileList", profileList);
    f("unionList", unionList);
    f("unionLocaleList", unionLocaleList);
    f("likabilityLevelList", likabilityLevelList);
    f("likabilityPointList", likabilityPointList);
    f("likabilityPointLocaleList", likabilityPointLocaleList);
}

// A list added to fields() has to be added here too, or its rows are not exposed as children.
AbstractMasterData::Children MagicSpecMasterDataContent::children() {
    return childrenOf(system, magicList, specList, profileList, unionList, unionLocaleList, likabilityLevelList,
                      likabilityPointList, likabilityPointLocaleList);
}

// Tension 0 adds nothing. The index is capped at Definitions::maxTension, which must not exceed 4,
// the last slot of the array: with a cap of 4, tension 7 reads unionIncrement4.
uint32_t MagicSystemMasterData::getUnionIncrement(uint32_t tension) const {
    const uint32_t byTension[] = {0, unionIncrement1, unionIncrement2, unionIncrement3, unionIncrement4};
    return byTension[std::min(tension, Definitions::maxTension)];
}

}  // namespace vesper
