#include "app/tasks/TaskSystem.h"

#include "app/tasks/TaskQueue.h"

#include <algorithm>

namespace vesper {

void TaskSystem::update() {
    const std::vector<TaskPtr> running = _tasks;
    for (const TaskPtr& task : running) {
        if (!task->finished()) task->update();
    }
    // Only now, because one task may finish another. A newcomer stays even when it is empty: it may yet be filled.
    for (const TaskPtr& task : running) {
        if (task->finished()) remove(task);
    }
}

TaskPtr TaskSystem::join() {
    if (!hasTasks()) return std::make_shared<Task>();

    const auto present = std::make_shared<TaskSystem>();
    present->_tasks = std::exchange(_tasks, {});
    const auto queue = TaskQueue::of(present);
    add(queue);
    return queue->join();
}

void TaskSystem::remove(const TaskPtr& task) {
    const auto found = std::ranges::find(_tasks, task);
    if (found != _tasks.end()) _tasks.erase(found);
}

}  // namespace vesper
