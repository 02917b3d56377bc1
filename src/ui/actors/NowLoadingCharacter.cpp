/*
 * Loops through visits in `_visits`, a queue kept apart from the base's own. onWake triggers the
 * first entrance, onStart queues the first visit, and the last step of each visit queues another.
 */
#include "ui/actors/NowLoadingCharacter.h"

#include "engine/render/Sprite.h"

namespace vesper {

TaskPtr NowLoadingCharacter::next() {
    constexpr float triggerDelay = 0.1f;
    constexpr float stay = 0.5f;

    const auto visit = std::make_shared<TaskQueue>();
    visit->add([this] {
        // onWake may already have started this animation, which must not be triggered again.
        if (!isCurrentAnimation(AnimatorState::Chara_Enter)) setUniqueAnimationTrigger(Trigger::toEnter);
    });
    // Without the delay, the wait that follows could still see the normal animation from before
    // the trigger and finish at once.
    visit->addWait(triggerDelay);
    visit->add(createWaitForNormalAnimationTask());
    visit->addWait(stay);
    visit->add([this] { setUniqueAnimationTrigger(Trigger::toExit); });
    visit->addWait(triggerDelay);
    visit->add(createWaitForEndOfUniqueAnimationTask());
    visit->add([this] {
        if (AssetPtr<Sprite> sprite = getNextSprite()) setBodySprite(std::move(sprite));
        // This only builds the steps, which later updates run, so the call does not recurse
        // without end.
        _visits.add(next());
    });
    return visit;
}

AssetPtr<Sprite> NowLoadingCharacter::getNextSprite() {
    if (_sprites.empty()) return nullptr;
    // With three sprites the index runs 1, 2, 0, as onStart has already shown sprite 0.
    _index = (_index + 1) % _sprites.size();
    return _sprites[_index];
}

void NowLoadingCharacter::fields(Fields& f) {
    Character::fields(f);
    f("sprites", _sprites);
}

void NowLoadingCharacter::onWake() {
    Character::onWake();
    setUniqueAnimationTrigger(Trigger::toEnter);
}

void NowLoadingCharacter::onStart() {
    if (!_sprites.empty()) setBodySprite(_sprites.front());
    _visits.add(next());
}

void NowLoadingCharacter::onUpdate() {
    Character::onUpdate();
    setAnimationBool(Bool::isEvent, true);
    _visits.update();
}

}  // namespace vesper
