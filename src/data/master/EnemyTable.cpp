/*
 * Binds the five enemy lists to their columns and tidies each row after it is read.
 * `EnemyMasterDataList` is the root, whose `children` reach the rows; specs and actions in turn
 * expose their curves and status effect. Those two call the base `onXmlDeserialized` before their
 * own clean-up, while rows without children only trim their text.
 */
#include "data/master/EnemyTable.h"

#include "engine/core/Fields.h"

namespace vesper {

void EnemyMasterData::fields(Fields& f) {
    f("key", key);
    f("name", name);
    f("elementString", elementString);
    f("sprite", sprite);
    f("thumbnail", thumbnail);
}

void EnemyMasterData::onXmlDeserialized() {
    trimAscii(key, name);
}

void EnemySpecMasterData::fields(Fields& f) {
    f("key", key);
    f("level", level);
    f("state", state);
    f("branch", branch);
    f("waitTime", waitTime);
    f("hp", hp);
    f("power", power);
    f("defence", defence);
    f("agility", agility);
    f("luck", luck);
    f("exp", exp);
    f("money", money);
}

AbstractMasterData::Children EnemySpecMasterData::children() {
    // These are the same eight parameters that `curveParams` lists, so a new curve has to be added
    // in both places as well as in `fields`.
    return childrenOf(waitTime, hp, power, defence, agility, luck, exp, money);
}

void EnemySpecMasterData::onXmlDeserialized() {
    AbstractMasterData::onXmlDeserialized();
    // A row without a key continues the row above, so stray blanks in an empty key cell must not
    // pass for a key.
    trimAscii(key, state, branch);
    // Keeps the lower end of the HP curve from being zero: a minimum of 0 becomes 1, while 5 stays
    // 5.
    if (hp.min == 0) hp.min = 1;
}

void EnemyActionMasterData::fields(Fields& f) {
    f("key", key);
    f("name", name);
    f("typeString", typeString);
    f("targetString", targetString);
    f("elementString", elementString);
    f("value", value);
    f("statusEffect", statusEffect);
    f("animationString", animationString);
    f("effectString", effectString);
}

AbstractMasterData::Children EnemyActionMasterData::children() {
    return childrenOf(statusEffect);
}

void EnemyActionMasterData::onXmlDeserialized() {
    AbstractMasterData::onXmlDeserialized();
    trimAscii(key, name);
}

void EnemyActionReferenceMasterData::fields(Fields& f) {
    f("key", key);
    f("typeString", typeString);
    f("target", target);
    f("overwriteStatusEffect", overwriteStatusEffect);
    f("weight", weight);
}

void EnemyActionReferenceMasterData::onXmlDeserialized() {
    trimAscii(key, target);
}

void EnemyBranchMasterData::fields(Fields& f) {
    f("key", key);
    f("typeString", typeString);
    // `and` and `not` are reserved words in C++, so the members cannot share their columns' names.
    f("and", andAbove);
    f("not", notCondition);
    f("conditionTypeString", conditionTypeString);
    f("conditionOperatorString", conditionOperatorString);
    f("operand", operand);
    f("statusEffectTypeString", statusEffectTypeString);
    f("reference", reference);
    f("target", target);
}

void EnemyBranchMasterData::onXmlDeserialized() {
    trimAscii(key, reference, target);
}

void EnemyMasterDataList::fields(Fields& f) {
    f("enemies", enemies);
    f("specs", specs);
    f("actions", actions);
    f("references", references);
    f("branches", branches);
}

AbstractMasterData::Children EnemyMasterDataList::children() {
    return childrenOf(enemies, specs, actions, references, branches);
}

}  // namespace vesper
