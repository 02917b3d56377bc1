/*
 * Maps the player's growth settings and the comments by level to their data names. The formulas
 * are bound as plain strings and are not evaluated here.
 */
#include "data/master/PlayerSpecTable.h"

#include "engine/core/Fields.h"

namespace vesper {

void PlayerSpecMasterData::fields(Fields& f) {
    f("initialLevel", initialLevel);
    f("maxMp", maxMp);
    f("hpExpression", hpExpression);
    f("mpExpression", mpExpression);
    f("defenceExpression", defenceExpression);
    f("agilityExpression", agilityExpression);
    f("motivationExpression", motivationExpression);
    f("exp", exp);
    f("reviveThreshold", reviveThreshold);
}

void PlayerCommentMasterData::fields(Fields& f) {
    f("baseLevel", baseLevel);
    f("comment", comment);
}

void PlayerCommentMasterData::onXmlDeserialized() {
    trimAscii(comment);
}

void PlayerSpecMasterDataContent::fields(Fields& f) {
    f("spec", spec);
    f("commentList", commentList);
}

// The spec row has no children() of its own, so its nested exp is named only in its fields().
AbstractMasterData::Children PlayerSpecMasterDataContent::children() {
    return childrenOf(spec, commentList);
}

}  // namespace vesper
