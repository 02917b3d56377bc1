/*
 * Presents a drawn card in steps. `setup` starts loading the card's picture, and `initialize`
 * waits for it and for the character. Once the dialog is open and the screen uncovered, `coStage`
 * reveals the card, moves it aside, brings in the character and shows the message with its button.
 * OK darkens the screen, closes the dialog behind it and gives input back.
 */
#include "spirits/fortune/FortuneResultDialog.h"

#include "app/scenes/GameSceneManager.h"
#include "assets/R.h"
#include "data/runtime/TarotData.h"
#include "engine/widgets/Text.h"
#include "spirits/fortune/FortuneResultTarot.h"
#include "spirits/portraits/CharacterOverall.h"

namespace vesper {

void FortuneResultDialog::setup(const TarotData& data) {
    _message->setText(data.nextMessage());
    // Without this call `initialize` would not end, because the card reports itself initialised
    // only after a setup.
    _tarot->setup(&data);
}

void FortuneResultDialog::onClickOk() {
    // The fade takes several frames before `close` is called, so `closing()` alone would let a
    // second click start another `coLeave`.
    if (!FrameExclusion::getSharedLock() || closing() || _leaving) return;
    R::playSE(R::SE::Common_Decide);
    _leaving = true;
    startBackgroundCoroutine(coLeave(this));
}

Routine FortuneResultDialog::coBlackOut() {
    const Ref<GameSceneManager> scenes = GameSceneManager::instance();
    scenes->setInteractable(false);
    scenes->fade(Color::black());
    while (scenes->isPlayingOverlay()) co_yield nextFrame;
}

void FortuneResultDialog::fields(Fields& f) {
    AbstractDialog::fields(f);
    _magicCircle.fields(f);
    f("contentRoot", _contentRoot);
    f("tarot", _tarot);
    f("tarotTarget", _tarotTarget);
    f("delay", _delay);
    f("interval", _interval);
    f("duration", _duration);
    f("character", _character);
    f("characterAnimation", _characterAnimation);
    f("message", _message);
}

void FortuneResultDialog::onWake() {
    AbstractDialog::onWake();
    // The card has to be awake for `setup`, as it builds its information part in its own `onWake`.
    _tarot->object().setActive(true);
    _contentRoot->setActive(false);
    _tarotTarget->setActive(false);
}

void FortuneResultDialog::onStart() {
    AbstractDialog::onStart();
    _character->setup(EventCharacterType::Magic_Meteor);
    _character->setVisible(false);
}

void FortuneResultDialog::onUpdate() {
    _magicCircle.turn(engine().clock().delta());
}

Routine FortuneResultDialog::initialize() {
    while (!_tarot->isInitialized() || !_character->isIdle()) co_yield nextFrame;
}

void FortuneResultDialog::onOpened() {
    startRoutine(coStage());
}

Routine FortuneResultDialog::coStage() {
    const Ref<GameSceneManager> scenes = GameSceneManager::instance();
    while (!scenes->interactable() || scenes->isPlayingOverlay()) co_yield nextFrame;

    co_yield coRevealTarot();
    co_yield coMoveTarot();
    co_yield coIntroduceCharacter();
    _contentRoot->setActive(true);
}

Routine FortuneResultDialog::coRevealTarot() {
    if (_delay > 0) co_yield WaitSeconds{_delay};
    _tarot->appear();
    while (!_tarot->isAppeared()) co_yield nextFrame;
    R::playSE(R::SE::Home_Fortune);
    if (_interval > 0) co_yield WaitSeconds{_interval};
}

Routine FortuneResultDialog::coMoveTarot() {
    Transform& card = _tarot->object().transform();
    const Transform& target = _tarotTarget->transform();
    const Vec2 startPosition = card.anchoredPosition();
    const Vec2 startScale = card.localScale();
    // Moves in a straight line by elapsed time: 0.1 seconds into a move of 0.3 the card is a third
    // of the way. A duration of 0 skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < _duration;) {
        const float ratio = elapsed / _duration;
        card.setAnchoredPosition(startPosition + (target.anchoredPosition() - startPosition) * ratio);
        card.setLocalScale(startScale + (target.localScale() - startScale) * ratio);
        elapsed += engine().clock().delta();
        co_yield nextFrame;
    }
    // The loop ends before the ratio reaches 1, so the exact place and scale are set here.
    card.setAnchoredPosition(target.anchoredPosition());
    card.setLocalScale(target.localScale());
}

Routine FortuneResultDialog::coIntroduceCharacter() {
    // An animation starts over when its object is activated.
    _characterAnimation->object().setActive(false);
    _characterAnimation->object().setActive(true);
    _character->setVisible(true);
    co_yield nextFrame;
    while (!_characterAnimation->isEndOfAnimationTask()) co_yield nextFrame;
}

// Static, with the dialog as a reference, because it goes on after the dialog is destroyed. The
// second loop waits for just that, so input does not return while the dialog still exists.
Routine FortuneResultDialog::coLeave(Ref<FortuneResultDialog> dialog) {
    co_yield coBlackOut();
    if (dialog) dialog->close(true);
    while (dialog) co_yield nextFrame;
    GameSceneManager::instance()->setInteractable(true);
}

}  // namespace vesper
