#pragma once

#include "app/tasks/AbstractGroupTask.h"

#include <deque>

namespace vesper {

/// Runs tasks one after another. At most one finishes per update, which gives battle
/// actions and story events the same rhythm on every device.
class TaskQueue final : public AbstractGroupTaskOf<TaskQueue> {
public:
    bool hasTasks() const override { return !_tasks.empty(); }
    std::vector<TaskPtr> tasks() const override { return {_tasks.begin(), _tasks.end()}; }
    void update() override;
    TaskPtr join() override;

    /// Drops the tasks without running their end actions.
    void clear() { _tasks.clear(); }

private:
    void push(TaskPtr task) override { _tasks.push_back(std::move(task)); }

    std::deque<TaskPtr> _tasks;
};

}  // namespace vesper
