#pragma once

#include "assets/GameEnums.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesper {

enum class CostumeType;
enum class FaceType;
enum class SpiritCharacterLayer;

}  // namespace vesper

/// The addresses of the spirits' pictures: `SpiritUtil::all.getFaceSpritePath(type, face)`. They follow from the names
/// of the spirit, the costume and the face, so a new picture only has to be named after them.
namespace vesper::SpiritUtil {

constexpr std::string_view assetBundle = "commons:";
constexpr std::string_view allPrefix = "commons:Magic_Overall_";
constexpr std::string_view facePrefix = "commons:Magic_Face_";
constexpr std::string_view battlePrefix = "commons:Magic_Battle_";
constexpr std::string_view bodyIdentifier = "_Body_";
constexpr std::string_view costumeIdentifier = "_Costume_";
constexpr std::string_view faceIdentifier = "_Face_";
constexpr std::string_view battleNormalSuffix = "_Face_Normal";
constexpr std::string_view battleDamagedSuffix = "_Face_Damaged";

/// Absent for anyone who is not a spirit, and for a picture that the spirit does not have.
using Path = std::optional<std::string>;

/// Finds the picture that shows a costume.
class ICostumePathResolver {
public:
    virtual Path getCostumeSpritePath(EventCharacterType type, CostumeType costume) const = 0;

protected:
    ~ICostumePathResolver() = default;
};

/// Finds the layers of a whole figure.
class IOverallPathResolver {
public:
    virtual Path getLayerSpritePath(EventCharacterType type, SpiritCharacterLayer layer, CostumeType costume) const = 0;
    virtual Path getFaceSpritePath(EventCharacterType type, FaceType face) const = 0;

protected:
    ~IOverallPathResolver() = default;
};

/// Finds the face that a spirit makes in a battle.
class IBattlePathResolver {
public:
    virtual Path getBattleFaceSpritePath(EventCharacterType type, CostumeType costume, bool damaged) const = 0;

protected:
    ~IBattlePathResolver() = default;
};

/// A set of pictures that has one for each costume.
class Group : public ICostumePathResolver {
public:
    constexpr explicit Group(std::string_view prefix) : _prefix(prefix) {}

    Path getCostumeSpritePath(EventCharacterType type, CostumeType costume) const override;
    /// Only the costume layer has pictures here.
    virtual Path getLayerSpritePath(EventCharacterType type, SpiritCharacterLayer layer, CostumeType costume) const;

protected:
    std::string stem(EventCharacterType type) const;

private:
    std::string_view _prefix;
};

/// Whole figures, drawn as body, face and costume.
class FaceGroup final : public Group, public IOverallPathResolver {
public:
    using Group::Group;

    /// The face layer gives the normal face.
    Path getLayerSpritePath(EventCharacterType type, SpiritCharacterLayer layer, CostumeType costume) const override;
    Path getFaceSpritePath(EventCharacterType type, FaceType face) const override;
};

/// The faces on the battle's controls, which lie under the costume.
class BattleGroup final : public Group, public IBattlePathResolver {
public:
    using Group::Group;

    Path getBattleFaceSpritePath(EventCharacterType type, CostumeType costume, bool damaged) const override;
};

inline constexpr FaceGroup all{allPrefix};
/// Round icons.
inline constexpr Group face{facePrefix};
inline constexpr BattleGroup battle{battlePrefix};

/// The player's own spirit has only the normal one.
std::vector<CostumeType> getCostumes(EventCharacterType type);
/// Whether the layer is the normal costume's: the special costumes are worn over the normal body and face.
bool isOverrwittenNormalCostume(SpiritCharacterLayer layer, CostumeType costume);

}  // namespace vesper::SpiritUtil
