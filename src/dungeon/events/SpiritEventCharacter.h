#pragma once

#include "data/master/DataEnums.h"
#include "dungeon/events/AbstractEventPlayerScene.h"
#include "dungeon/events/EventCharacter.h"

namespace vesper {

/// A spirit on the event stage, drawn as body, face and costume. It wears what the player has dressed it in, and the
/// face that the event last asked of it, even if that was before it came on.
class SpiritEventCharacter final : public EventCharacter {
public:
    static void resetFaces();
    /// Ignores anyone who is not a spirit.
    static void setFace(EventCharacterType type, FaceType face);
    /// Normal for a spirit that has not joined, and for the player's own.
    static CostumeType getCostume(EventCharacterType type);

    void setup(EventCharacterType type, const std::string& sprite = {}) override;
    void applyFace();
    void turnOver() override;

    const AssetPtr<Sprite>& faceSprite() const;
    const AssetPtr<Sprite>& costumeSprite() const;
    AssetPtr<Sprite> getLayerSprite(SpiritCharacterLayer layer, CostumeType costume) const;
    AssetPtr<Sprite> getFaceSprite(FaceType face) const;

    void fields(Fields& f) override;

private:
    void refreshLayer(bool forced) override;

    Ref<SpriteRenderer> _faceLayer, _costumeLayer;
    CostumeType _costume = CostumeType::Normal;
    std::optional<AbstractEventPlayerScene::Side> _side;
};

}  // namespace vesper
