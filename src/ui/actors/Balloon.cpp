/*
 * Keeps an emotion picture over a character. The sprite is chosen in setup, the position is
 * recomputed in each late update, and the update watches for the exit animation to end the
 * balloon.
 */
#include "ui/actors/Balloon.h"

#include "assets/references/TypedSpriteReferences.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "ui/actors/Character.h"

namespace vesper {

AssetPtr<EmotionReference> Balloon::reference() {
    return R::load<EmotionReference>(R::Reference::Emotion);
}

void Balloon::setup(EmotionType type) {
    show(reference()->get(type));
}

void Balloon::setTarget(Ref<Character> target) {
    _target = std::move(target);
    updatePosition();
}

void Balloon::updatePosition() {
    if (!_target) return;
    // The character and the widget share no space, so the point goes through screen coordinates
    // and back into the canvas's world.
    const Vec2 onScreen = localToScreen(*_target->balloonRoot()).origin;
    transform().setPosition(Canvas::rootOf(object())->screenToWorldPoint(onScreen));
}

void Balloon::turnOver() {
    Transform& picture = _content->transform();
    picture.setLocalScale(picture.localScale() * Vec2(-1, 1));
}

void Balloon::fields(Fields& f) {
    AnimatorObject::fields(f);
    f("content", _content);
}

void Balloon::onWake() {
    show(nullptr);
}

void Balloon::onStart() {
    // Under a mirrored parent the picture would appear reversed; a second flip cancels it, as -1
    // times -1 is 1.
    if (transform().worldScale().x < 0) turnOver();
}

void Balloon::onUpdate() {
    if (!isExitAnimation()) return;
    // The request is cleared once the exit plays, and the balloon goes when the animation time
    // reaches 1.
    setToExitParameter(false);
    if (currentAnimationTime() >= 1) object().destroy();
}

void Balloon::show(AssetPtr<Sprite> sprite) {
    // An image without a sprite would be a white square.
    _content->setEnabled(sprite != nullptr);
    _content->setSprite(std::move(sprite));
}

}  // namespace vesper
