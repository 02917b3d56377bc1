/*
 * Builds the addresses of the spirits' pictures by joining a group's prefix, the spirit's name and
 * the name of a costume, body or face. For whole figures and icons `getCostumes` decides which
 * costumes a spirit has, and a costume picture that it does not list gets no address. Nothing here
 * checks that a picture exists, so a file must follow the naming exactly.
 */
#include "assets/SpiritUtil.h"

#include "data/master/DataEnums.h"

#include <algorithm>

namespace vesper::SpiritUtil {

namespace {

bool hasCostume(EventCharacterType type, CostumeType costume) {
    return std::ranges::count(getCostumes(type), costume) > 0;
}

/// The costume whose body is under `costume`.
CostumeType bodyOf(CostumeType costume) {
    return isOverrwittenNormalCostume(SpiritCharacterLayer::Body, costume) ? CostumeType::Normal : costume;
}

}  // namespace

std::string Group::stem(EventCharacterType type) const {
    return std::string(_prefix) + EventCharacterTypeExtension::getSpiritName(type);
}

Path Group::getCostumeSpritePath(EventCharacterType type, CostumeType costume) const {
    if (!hasCostume(type, costume)) return std::nullopt;
    return stem(type).append(costumeIdentifier).append(CostumeTypeExtension::getCostumeName(costume, type));
}

Path Group::getLayerSpritePath(EventCharacterType type, SpiritCharacterLayer layer, CostumeType costume) const {
    return layer == SpiritCharacterLayer::Costume ? getCostumeSpritePath(type, costume) : std::nullopt;
}

Path FaceGroup::getLayerSpritePath(EventCharacterType type, SpiritCharacterLayer layer, CostumeType costume) const {
    if (layer == SpiritCharacterLayer::Face) return getFaceSpritePath(type, FaceType::Normal);
    if (layer == SpiritCharacterLayer::Costume) return getCostumeSpritePath(type, costume);
    // The player's spirit lists only `Normal`. A special costume still gets a body there, because
    // it is checked as `Normal`, but `ColorChange` is checked as itself and gets none.
    if (!hasCostume(type, bodyOf(costume))) return std::nullopt;
    return stem(type).append(bodyIdentifier).append(CostumeTypeExtension::getBodyName(costume));
}

Path FaceGroup::getFaceSpritePath(EventCharacterType type, FaceType face) const {
    if (!EventCharacterTypeExtension::isSpirit(type)) return std::nullopt;
    return stem(type).append(faceIdentifier).append(enumName(face));
}

Path BattleGroup::getBattleFaceSpritePath(EventCharacterType type, CostumeType costume, bool damaged) const {
    // Only this test applies: the costume is not compared with `getCostumes`.
    if (!EventCharacterTypeExtension::isMagic(type)) return std::nullopt;
    return stem(type)
        .append(bodyIdentifier)
        .append(CostumeTypeExtension::getBodyName(costume))
        .append(damaged ? battleDamagedSuffix : battleNormalSuffix);
}

std::vector<CostumeType> getCostumes(EventCharacterType type) {
    // This test comes first, so anyone who is not a spirit gets an empty list and `hasCostume`
    // fails for every costume.
    if (!EventCharacterTypeExtension::isSpirit(type)) return {};
    if (EventCharacterTypeExtension::isPlayer(type)) return {CostumeType::Normal};
    return enumValues<CostumeType>();
}

bool isOverrwittenNormalCostume(SpiritCharacterLayer layer, CostumeType costume) {
    return layer != SpiritCharacterLayer::Costume && costume != CostumeType::Normal &&
           costume != CostumeType::ColorChange;
}

}  // namespace vesper::SpiritUtil
