/*
 * Dresses a character from its table row and then, on every update, follows what the stage says of
 * its place and row. The stage is asked anew each time, so a change of slot in EventCast shows
 * here without a call. Once it begins to leave, the character no longer walks to a place and is
 * drawn in the exit layers.
 */
#include "dungeon/events/EventCharacter.h"

#include "assets/R.h"
#include "dungeon/events/AbstractEventPlayerScene.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/base/FrameExclusion.h"

namespace vesper {

namespace {

/// How far below the top of a picture the tail of a balloon ends, in world units.
constexpr float balloonOverlap = 0.3f;

}  // namespace

void EventCharacter::setup(EventCharacterType type, const std::string& sprite) {
    _data = EventCharacterMasterData::get(type);
    // `_data` is this character's own copy, so the table row stays as it was. For other types
    // `sprite` is ignored.
    if (type == EventCharacterType::Enemy) _data.sprite = sprite;

    if (const AssetPtr<Sprite> body = getSprite()) {
        setBodySprite(body);
        // Enemies are drawn looking to the left, and the whole cast to the right.
        spriteRenderer()->setFlipX(type != EventCharacterType::Player && type != EventCharacterType::Enemy);
        Transform& balloon = balloonRoot()->transform();
        // A picture whose top is at 2 puts the balloon at 1.7.
        balloon.setLocalPosition({balloon.localPosition().x, body->bounds().top() - balloonOverlap});
    }
    refreshLayer(false);
}

AssetPtr<Sprite> EventCharacter::getSprite() const {
    // Taken from the template in onWake, so the character must have woken before setup.
    if (type() == EventCharacterType::Player) return _defaultSprite;
    if (EventCharacterTypeExtension::isSpirit(type()) || _data.sprite.empty()) return nullptr;
    return R::load<Sprite>(_data.spritePath());
}

void EventCharacter::onPointerClick(const PointerEvent& /*event*/) {
    if (isActiveAndEnabled()) onClick();
}

void EventCharacter::onClick() {
    if (FrameExclusion::getSharedLock()) _actionOnClick();
}

void EventCharacter::destroyAfterExit(bool isQuick) {
    Character::destroyAfterExit(isQuick);
    beginLeaving();
}

void EventCharacter::destroyAfterEscape() {
    Character::destroyAfterEscape();
    beginLeaving();
}

void EventCharacter::fields(Fields& f) {
    Character::fields(f);
    f("sprites", _sprites);
}

void EventCharacter::refreshLayer(bool forced) {
    const Ref<AbstractEventPlayerScene> stage = scene();
    if (!stage || EventCharacterTypeExtension::isSpirit(type())) return;
    const bool isForward = stage->isFowardEventCharacter(this);
    // This runs on every update, so an unchanged row leaves the renderers alone.
    if (!forced && isForward == _isForward) return;

    _isForward = isForward;
    using enum SortingLayer;
    if (_isExit) {
        setSortingLayer(isForward ? ForwardEventCharacterExit : BackwardEventCharacterExit);
    } else {
        setSortingLayer(isForward ? ForwardEventCharacter : BackwardEventCharacter);
    }
}

void EventCharacter::setSortingLayer(SortingLayer layer) {
    for (const Ref<SpriteRenderer>& sprite : _sprites) {
        if (sprite) sprite->setSortingLayer(layer);
    }
}

void EventCharacter::onWake() {
    Character::onWake();
    _defaultSprite = bodySprite();
}

void EventCharacter::onUpdate() {
    Character::onUpdate();
    setAnimationBool(Bool::isEvent, true);
    // Someone who is leaving must not be walked back to a slot.
    if (const Ref<AbstractEventPlayerScene> stage = scene(); stage && !_isExit) {
        if (const std::optional<float> x = stage->getEventCharacterPositionX(this)) walkTo(*x);
    }
    refreshLayer(false);
}

void EventCharacter::beginLeaving() {
    _isExit = true;
    // Forced because the row may be the same while the layer has to change to its exit form.
    refreshLayer(true);
}

}  // namespace vesper
