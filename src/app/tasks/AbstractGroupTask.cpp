/*
 * Turns routines, waits and conditions into tasks and hands them to the group's own `push`.
 */
#include "app/tasks/AbstractGroupTask.h"

namespace vesper {

void AbstractGroupTask::add(TaskPtr task) {
    if (task) push(std::move(task));
}

void AbstractGroupTask::add(Routine routine) {
    add(CoroutineTask::create(std::move(routine)));
}

void AbstractGroupTask::addWait(float duration) {
    if (duration > 0) {
        push(std::make_shared<WaitTask>(duration));
    } else {
        // A task without callbacks finishes in its first update, so a zero or negative wait still
        // keeps its place in the group.
        push(std::make_shared<Task>());
    }
}

void AbstractGroupTask::addWaitWhile(std::function<bool()> condition) {
    if (condition) addWaitUntil(std::not_fn(std::move(condition)));
}

void AbstractGroupTask::addWaitUntil(std::function<bool()> condition) {
    if (!condition) return;
    // The condition is asked once per update until it holds.
    add([condition = std::move(condition)] { return condition() ? TaskResult::Finished : TaskResult::Continue; });
}

}  // namespace vesper
