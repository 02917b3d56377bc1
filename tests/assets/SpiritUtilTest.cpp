/*
 * Checks the resource names that `SpiritUtil` builds for pictures of spirits, one row per name:
 * the left side of a pair is computed, the right side is the name expected, and `std::nullopt`
 * stands for a picture that does not exist.
 */
#include "assets/SpiritUtil.h"

#include "data/master/DataEnums.h"

#include <gtest/gtest.h>

namespace vesper {
namespace {

TEST(SpiritUtil, NamesEachPictureThatASpiritHas) {
    using enum EventCharacterType;
    using enum CostumeType;
    using Layer = SpiritCharacterLayer;
    using namespace SpiritUtil;
    // The costume type does not always reach the name. A body asked for with `Tessaly` is named
    // `Normal`, while `ColorChange` has a body of its own, and the costume layer does carry
    // `Tessaly`.
    const std::pair<Path, Path> cases[] = {
        {all.getLayerSpritePath(Magic_Fire, Layer::Body, ColorChange), "commons:Magic_Overall_Fire_Body_ColorChange"},
        {all.getLayerSpritePath(Magic_Fire, Layer::Body, Tessaly), "commons:Magic_Overall_Fire_Body_Normal"},
        {all.getLayerSpritePath(Magic_Fire, Layer::Costume, Tessaly), "commons:Magic_Overall_Fire_Costume_Tessaly"},
        {all.getLayerSpritePath(Player_Spirit, Layer::Face, Varenne), "commons:Magic_Overall_Player_Face_Normal"},
        {face.getCostumeSpritePath(Magic_Time, Varenne), "commons:Magic_Face_Time_Costume_Varenne"},
        {battle.getBattleFaceSpritePath(Magic_Fire, Varenne, true),
         "commons:Magic_Battle_Fire_Body_Normal_Face_Damaged"},
        {all.getLayerSpritePath(Player_Spirit, Layer::Costume, ColorChange), std::nullopt},
        {battle.getBattleFaceSpritePath(Player_Spirit, Normal, false), std::nullopt},
        {battle.getLayerSpritePath(Magic_Dark, Layer::Costume, Normal), "commons:Magic_Battle_Dark_Costume_Normal"},
        {face.getLayerSpritePath(Magic_Dark, Layer::Body, Normal), std::nullopt},
        {all.getFaceSpritePath(Heroine, FaceType::Smile), std::nullopt},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(path, expected);
}

}  // namespace
}  // namespace vesper
