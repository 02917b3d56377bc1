#pragma once

#include "app/tasks/AbstractGroupTask.h"

namespace vesper {

/// Runs tasks side by side, in the order they were added. One added during an update starts with the next.
class TaskSystem final : public AbstractGroupTaskOf<TaskSystem> {
public:
    bool hasTasks() const override { return !_tasks.empty(); }
    std::vector<TaskPtr> tasks() const override { return _tasks; }
    void update() override;

    /// The barrier is set one update after the last of the present tasks has finished; later ones are not waited for.
    TaskPtr join() override;

    void remove(const TaskPtr& task);
    /// Drops the tasks without running their end actions. An update under way still reaches all that it began with.
    void clear() { _tasks.clear(); }

private:
    void push(TaskPtr task) override { _tasks.push_back(std::move(task)); }

    std::vector<TaskPtr> _tasks;
};

}  // namespace vesper
