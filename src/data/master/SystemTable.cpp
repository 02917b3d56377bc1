/*
 * Describes the game-wide settings and the costume texts to the Fields object. The settings are
 * one nested object rather than a list, and hold the random ranges as a further nested object, so
 * children() leads from the table to the settings and from there to the five ranges.
 */
#include "data/master/SystemTable.h"

#include "engine/core/Fields.h"

namespace vesper {

void SystemRandomRangeParam::fields(Fields& f) {
    f("playerDamage", playerDamage);
    f("playerPoisonDamage", playerPoisonDamage);
    f("playerHeal", playerHeal);
    f("enemyDamage", enemyDamage);
    f("enemyPoisonDamage", enemyPoisonDamage);
}

AbstractMasterData::Children SystemRandomRangeParam::children() {
    // The same five members as in fields(); a range added to one list belongs in the other as
    // well.
    return childrenOf(playerDamage, playerPoisonDamage, playerHeal, enemyDamage, enemyPoisonDamage);
}

void SystemMasterData::fields(Fields& f) {
    f("minHitProbability", minHitProbability);
    f("maxHitProbability", maxHitProbability);
    f("criticalCorrection", criticalCorrection);
    f("weaknessCorrection", weaknessCorrection);
    f("reverseCorrection", reverseCorrection);
    f("accelCorrection", accelCorrection);
    f("decelCorrection", decelCorrection);
    // The three formulas pass through as plain text with their $ names intact; nothing is parsed
    // or calculated at this point.
    f("hitProbabilityExpression", hitProbabilityExpression);
    f("criticalExpression", criticalExpression);
    f("playerDamageExpression", playerDamageExpression);
    f("motivationHealInterval", motivationHealInterval);
    f("randomRange", randomRange);
}

AbstractMasterData::Children SystemMasterData::children() {
    return childrenOf(randomRange);
}

void CostumeLocaleMasterData::fields(Fields& f) {
    f("costumeTypeString", costumeTypeString);
    f("name", name);
    f("description", description);
}

void CostumeLocaleMasterData::onXmlDeserialized() {
    trimAscii(name, description);
}

void SystemMasterDataContent::fields(Fields& f) {
    f("system", system);
    f("costumelocales", costumelocales);
}

AbstractMasterData::Children SystemMasterDataContent::children() {
    return childrenOf(system, costumelocales);
}

}  // namespace vesper
