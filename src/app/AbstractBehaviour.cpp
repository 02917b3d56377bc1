/*
 * Runs a callback as the last step of an outer routine that first waits for the given one.
 * `startCoroutine` starts that pair on this component, while the background and delayed forms pass
 * theirs to `App`.
 */
#include "app/AbstractBehaviour.h"

#include "app/App.h"

namespace vesper {

namespace {

Routine coThen(Routine routine, std::function<void()> callback) {
    co_yield std::move(routine);
    if (callback) callback();
}

Routine coWait(float delay) {
    if (delay > 0) {
        co_yield WaitSeconds{delay};
    } else {
        co_yield nextFrame;
    }
}

}  // namespace

RoutineHandle AbstractBehaviour::startCoroutine(Routine routine, std::function<void()> callback) {
    return startRoutine(coThen(std::move(routine), std::move(callback)));
}

RoutineHandle AbstractBehaviour::startBackgroundCoroutine(Routine routine, std::function<void()> callback) {
    return App::start(std::move(routine), std::move(callback));
}

void AbstractBehaviour::delayedAction(std::function<void()> action, float delay) {
    // An empty action starts nothing, not even the wait.
    if (action) startBackgroundCoroutine(coWait(delay), std::move(action));
}

}  // namespace vesper
