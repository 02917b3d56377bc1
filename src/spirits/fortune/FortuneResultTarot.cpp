/*
 * Loads the picture of a card while it is hidden, then plays its appearance. Each of the two runs
 * as a routine that first stops the others, so a new setup ends a reveal in progress. The two
 * flags let the dialog wait for the end of each stage.
 */
#include "spirits/fortune/FortuneResultTarot.h"

#include "data/runtime/TarotData.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "ui/base/UiUtil.h"

namespace vesper {

void FortuneResultTarot::setup(const TarotData* data) {
    stopAllRoutines();
    startRoutine(coInitialize(data));
}

void FortuneResultTarot::appear() {
    if (!_initialized && _appeared) return;
    stopAllRoutines();
    startRoutine(coAppear());
}

void FortuneResultTarot::fields(Fields& f) {
    AnimatorObject::fields(f);
    f("root", _root);
    f("image", _image);
    f("information", _information);
    f("effect", _effect);
    f("interval", _interval);
}

void FortuneResultTarot::onWake() {
    AnimatorObject::onWake();
    buildUI();
    _effect->setActive(false);
}

Routine FortuneResultTarot::coInitialize(const TarotData* data) {
    _initialized = false;
    // Clears the former picture, so it cannot be seen while the next one loads or when there is no
    // card.
    UiUtil::showSprite(*_image, nullptr);
    _information.child()->setData(data);
    _information.child()->object().setActive(false);
    _root->setActive(false);
    if (data) {
        const auto picture = R::loadAsync<Sprite>(R::getTarotSpritePath(data->master().sprite));
        co_yield picture;
        UiUtil::showSprite(*_image, picture.resource());
    }
    _initialized = true;
}

Routine FortuneResultTarot::coAppear() {
    _appeared = false;
    _effect->setActive(false);
    _root->setActive(true);
    // The animation started with the line above; its end is first asked for a frame later.
    co_yield nextFrame;
    while (!isEndOfAnimationTask()) co_yield nextFrame;

    _effect->setActive(true);
    if (_interval > 0) co_yield WaitSeconds{_interval};
    _information.child()->object().setActive(true);
    // Set last, so whoever waits for it continues when the information is already visible.
    _appeared = true;
}

}  // namespace vesper
