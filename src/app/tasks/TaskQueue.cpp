#include "app/tasks/TaskQueue.h"

namespace vesper {

void TaskQueue::update() {
    if (_tasks.empty()) return;

    // The head may clear the queue, so it is held here and looked for again afterwards.
    const TaskPtr head = _tasks.front();
    if (!head->finished()) head->update();
    if (head->finished() && !_tasks.empty() && _tasks.front() == head) _tasks.pop_front();
}

TaskPtr TaskQueue::join() {
    const auto barrier = std::make_shared<SyncTask>();
    add([barrier] { barrier->set(); });
    return barrier;
}

}  // namespace vesper
