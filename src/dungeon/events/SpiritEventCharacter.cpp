/*
 * Shows a spirit in a story event as a body with separate face and costume layers. Faces are kept
 * by character type in a table shared through the engine, so a face can be chosen before the
 * spirit comes on and is picked up in setup(). The costume follows the player's own data, and the
 * sorting layer follows the side of the stage on which the spirit stands.
 */
#include "dungeon/events/SpiritEventCharacter.h"

#include "assets/R.h"
#include "assets/SpiritUtil.h"
#include "data/runtime/DataManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"

namespace vesper {

namespace {

struct FaceTable : Service {
    OrderedMap<EventCharacterType, FaceType> faces;
};

OrderedMap<EventCharacterType, FaceType>& faceTable() {
    return engine().get<FaceTable>().faces;
}

AssetPtr<Sprite> loadLayer(const SpiritUtil::Path& path) {
    // A layer without a path yields a null sprite, which the callers treat differently: a costume
    // is cleared, a face stays as it was.
    return path ? R::load<Sprite>(*path, /*caching=*/true, /*temporary=*/true) : nullptr;
}

}  // namespace

void SpiritEventCharacter::resetFaces() {
    // QuestEvent::preprocess() calls this, so a new scene does not inherit faces from the one
    // before.
    faceTable().clear();
}

void SpiritEventCharacter::setFace(EventCharacterType type, FaceType face) {
    // Changes the table but not a spirit already on the stage, which shows the new face after
    // applyFace(). Types that are not spirits are ignored.
    if (EventCharacterTypeExtension::isSpirit(type)) faceTable().set(type, face);
}

CostumeType SpiritEventCharacter::getCostume(EventCharacterType type) {
    if (!EventCharacterTypeExtension::isMagic(type)) return CostumeType::Normal;
    const MagicLocalData* magic = playData().getMagic(EventCharacterTypeExtension::toMagic(type));
    // A magic that the player's data does not hold is shown in the normal costume.
    return magic ? magic->costume() : CostumeType::Normal;
}

void SpiritEventCharacter::setup(EventCharacterType type, const std::string& sprite) {
    // The base comes first because the sprite lookups below go by type().
    EventCharacter::setup(type, sprite);
    _costume = getCostume(type);
    setBodySprite(getLayerSprite(SpiritCharacterLayer::Body, _costume));
    _costumeLayer->setSprite(getLayerSprite(SpiritCharacterLayer::Costume, _costume));
    applyFace();
}

void SpiritEventCharacter::applyFace() {
    // A type without an entry gets the normal face.
    const FaceType* face = faceTable().find(type());
    if (AssetPtr<Sprite> sprite = getFaceSprite(face ? *face : FaceType::Normal)) {
        _faceLayer->setSprite(std::move(sprite));
    }
}

void SpiritEventCharacter::turnOver() {
    EventCharacter::turnOver();
    // The layers are toggled along with the base, so face and costume keep matching the body after
    // any number of turns.
    for (const Ref<SpriteRenderer>& layer : {_faceLayer, _costumeLayer}) layer->setFlipX(!layer->flipX());
}

const AssetPtr<Sprite>& SpiritEventCharacter::faceSprite() const {
    return _faceLayer->sprite();
}

const AssetPtr<Sprite>& SpiritEventCharacter::costumeSprite() const {
    return _costumeLayer->sprite();
}

AssetPtr<Sprite> SpiritEventCharacter::getLayerSprite(SpiritCharacterLayer layer, CostumeType costume) const {
    return loadLayer(SpiritUtil::all.getLayerSpritePath(type(), layer, costume));
}

AssetPtr<Sprite> SpiritEventCharacter::getFaceSprite(FaceType face) const {
    return loadLayer(SpiritUtil::all.getFaceSpritePath(type(), face));
}

void SpiritEventCharacter::fields(Fields& f) {
    EventCharacter::fields(f);
    f("faceLayer", _faceLayer);
    f("costumeLayer", _costumeLayer);
}

void SpiritEventCharacter::refreshLayer(bool forced) {
    const Ref<AbstractEventPlayerScene> stage = scene();
    if (!stage) return;
    const auto side = stage->getEventCharacterSide(this);
    // Skips the work while the side is unchanged. `forced` sets the sorting layer again even then.
    if (!forced && side == _side) return;

    _side = side;
    // Off the stage, the missing side is remembered but the sorting layer is kept. On its return
    // the side differs from the stored one, so the layer is set anew.
    if (!side) return;
    const bool isRight = side == AbstractEventPlayerScene::Side::Right;
    setSortingLayer(isRight ? SortingLayer::RightSpirit : SortingLayer::LeftSpirit);
}

}  // namespace vesper
