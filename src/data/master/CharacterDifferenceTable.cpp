/*
 * Binds the rows of the picture and hurt-face tables to their columns, hands nested rows on
 * through `children`, and looks rows up by spirit. Each lookup is a linear scan that returns a
 * pointer into the list's own vector, so the pointer lasts only until that vector is changed or
 * destroyed.
 */
#include "data/master/CharacterDifferenceTable.h"

#include "engine/core/Fields.h"

namespace vesper {

void CharacterDifferenceMasterData::fields(Fields& f) {
    f("typeString", typeString);
    f("scale", scale);
    f("baseX", baseX);
    f("baseY", baseY);
    f("width", width);
    f("height", height);
}

void CharacterDifferenceMasterDataList::fields(Fields& f) {
    f("differences", differences);
}

AbstractMasterData::Children CharacterDifferenceMasterDataList::children() {
    return childrenOf(differences);
}

void CharacterFaceMasterData::fields(Fields& f) {
    f("typeString", typeString);
    f("damagedString", damagedString);
}

void CharacterFaceMasterDataList::fields(Fields& f) {
    f("faces", faces);
}

AbstractMasterData::Children CharacterFaceMasterDataList::children() {
    return childrenOf(faces);
}

void CharacterDifferenceMasterDataContent::fields(Fields& f) {
    f("face", face);
    f("battle", battle);
    f("faceRules", faceRules);
}

AbstractMasterData::Children CharacterDifferenceMasterDataContent::children() {
    return childrenOf(face, battle, faceRules);
}

const CharacterDifferenceMasterData* CharacterDifferenceMasterDataList::get(MagicType type) const {
    // The projection calls `type()`, which falls back to the enum's zero value, so a row with an
    // empty type matches a search for that value.
    const auto found = std::ranges::find(differences, type, &CharacterDifferenceMasterData::type);
    return found == differences.end() ? nullptr : &*found;
}

const CharacterFaceMasterData* CharacterFaceMasterDataList::get(MagicType type) const {
    // The first match wins, so a later duplicate row for the same spirit is never returned.
    const auto found = std::ranges::find(faces, type, &CharacterFaceMasterData::type);
    return found == faces.end() ? nullptr : &*found;
}

}  // namespace vesper
