/*
 * Opens and closes panels, with or without an animation. A move first raises its starting event
 * with input blocked, then queues its work followed by the step that ends it; without work that
 * step runs at once. The queue advances in `onUpdate`. The animator variant supplies work that
 * waits for its animation to end.
 */
#include "ui/dialogs/UIController.h"

#include "app/scenes/AbstractScene.h"
#include "app/scenes/GameSceneManager.h"
#include "engine/core/Fields.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/base/WaitTasks.h"

namespace vesper {

void AbstractUIController::open(bool skipAnimation, bool forced) {
    if (_opened && !forced) return;
    _opened = true;
    // Drops the rest of an interrupted close together with its final step, which would otherwise
    // deactivate the panel that is now opening.
    _taskQueue.clear();
    object().setActive(true);
    onOpening();
    // Called even when the animation is skipped, so an override can still react; the task it
    // returns is then discarded.
    const TaskPtr work = onOpen(skipAnimation, forced);
    runMove(skipAnimation ? nullptr : work, &AbstractUIController::onOpened);
}

void AbstractUIController::close(bool skipAnimation, bool forced) {
    // `forced` lifts only the second condition: an inactive or disabled panel ignores the call
    // either way.
    if (!isActiveAndEnabled() || (!_opened && !forced)) return;
    _opened = false;
    _taskQueue.clear();
    onClosing();
    const TaskPtr work = onClose(skipAnimation, forced);
    runMove(skipAnimation ? nullptr : work, &AbstractUIController::onClosed);
}

void AbstractUIController::runMove(TaskPtr work, void (AbstractUIController::*onEnd)()) {
    // The end step runs before `open` or `close` returns here, so its event is raised inside the
    // caller's call.
    if (!work) return (this->*onEnd)();
    _taskQueue.add(std::move(work));
    _taskQueue.add([this, onEnd] { (this->*onEnd)(); });
}

TaskPtr AbstractUIController::createWaitForEndTransitionTask() {
    return waitUntilOrGone(this, std::not_fn(&AbstractUIController::isInTransition));
}

Ref<AbstractUIRoot> AbstractUIController::uiRoot() const {
    return GameSceneManager::instance()->currentScene()->uiRoot();
}

void AbstractUIController::fields(Fields& f) {
    Component::fields(f);
    f("canvasGroup", _canvasGroup);
}

void AbstractUIController::onOpening() {
    _canvasGroup->setBlocksRaycasts(false);
    _actionOnOpening();
}

void AbstractUIController::onOpened() {
    _canvasGroup->setBlocksRaycasts(true);
    _actionOnOpened();
}

void AbstractUIController::onClosing() {
    _canvasGroup->setBlocksRaycasts(false);
    _actionOnClosing();
}

void AbstractUIController::onClosed() {
    // Deactivation comes before the event, so handlers find the panel already inactive and may
    // open it again.
    object().setActive(false);
    _actionOnClosed();
}

void AbstractUIController::onWake() {
    if (!_canvasGroup) _canvasGroup = object().getOrAdd<CanvasGroup>();
    // A panel that wakes enabled counts as open, and a plain `open()` then does nothing.
    _opened = enabled();
}

void AnimatorUIController::fields(Fields& f) {
    AbstractUIController::fields(f);
    f("animator", _animator);
}

TaskPtr AnimatorUIController::createWaitForEndOfAnimationTask() {
    return waitUntilOrGone(this, &AnimatorOwner::isEndOfAnimation);
}

TaskPtr AnimatorUIController::onOpen(bool skipAnimation, bool) {
    return skipAnimation ? nullptr : animate(true);
}

TaskPtr AnimatorUIController::onClose(bool skipAnimation, bool) {
    return skipAnimation ? nullptr : animate(false);
}

void AnimatorUIController::onWake() {
    AbstractUIController::onWake();
    findAnimator(object());
}

TaskPtr AnimatorUIController::animate(bool opening) {
    // The two flags are kept opposite: opening sets "toOpen" true and "toClose" false, closing the
    // reverse.
    _animator->setBool(animatorId("toOpen"), opening);
    _animator->setBool(animatorId("toClose"), !opening);
    // The empty wait gives the animator a frame to take the trigger.
    return TaskQueue::of(TaskPtr(std::make_shared<WaitTask>(0)), createWaitForEndOfAnimationTask());
}

}  // namespace vesper
