/*
 * Advances callbacks, timers and routines by one step per update. Finished callback tasks and
 * timers ignore further updates.
 */
#include "app/tasks/Task.h"

#include "engine/scene/Engine.h"

namespace vesper {

Task::Task(Action onStart, UpdateFunction onUpdate, Action onEnd)
    : _actionOnStart(std::move(onStart)), _actionOnUpdate(std::move(onUpdate)), _actionOnEnd(std::move(onEnd)) {}

void Task::update() {
    if (_finished) return;
    if (!_initialized && _actionOnStart) _actionOnStart();
    // Set only after the start action returns, so one that throws runs again at the next update.
    _initialized = true;

    if (_actionOnUpdate && _actionOnUpdate() != TaskResult::Finished) return;
    if (_actionOnEnd) _actionOnEnd();
    _finished = true;
}

void WaitTask::update() {
    if (_finished) return;
    _elapsedTime += engine().clock().delta();
    // A wait of 0.25 with frames of 0.1 ends in the third update, at about 0.3.
    _finished = _elapsedTime >= _duration;
}

std::shared_ptr<CoroutineTask> CoroutineTask::create(Routine coroutine) {
    return coroutine ? std::make_shared<CoroutineTask>(std::move(coroutine)) : nullptr;
}

void CoroutineTask::update() {
    if (_child) {
        if (!_child->finished()) _child->update();
        if (_child->finished()) _child = nullptr;
        // The update that ends the child is spent on it; the routine goes on in the next one.
        return;
    }
    if (!_coroutine.step()) return;
    if (const auto* waitable = std::get_if<std::shared_ptr<Waitable>>(&_coroutine.yielded())) {
        // Null for a waitable that is not a task, so the next update steps the routine again.
        _child = std::dynamic_pointer_cast<ITask>(*waitable);
    }
}

Routine CoroutineUtil::fromAction(std::function<void()> action) {
    if (action) action();
    co_return;
}

}  // namespace vesper
