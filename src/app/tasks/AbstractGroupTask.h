#pragma once

#include "app/tasks/Task.h"
#include "engine/core/Ref.h"

#include <vector>

namespace vesper {

/// A task made of tasks. It is finished whenever it holds none, and can be filled again.
class AbstractGroupTask : public ITask {
public:
    bool finished() const final { return !hasTasks(); }
    virtual bool hasTasks() const = 0;
    /// Those running, then those waiting.
    virtual std::vector<TaskPtr> tasks() const = 0;

    /// A barrier that finishes once everything added so far has.
    virtual TaskPtr join() = 0;

    // Whatever is null or empty is ignored.

    void add(TaskPtr task);
    void add(Routine routine);
    /// An action, or an update function that returns a `TaskResult`.
    template <std::invocable Function>
    void add(Function function) {
        auto task = std::make_shared<Task>(std::move(function));
        if (task->hasCallbacks()) push(std::move(task));
    }

    /// Scaled seconds. No time at all still takes one update.
    void addWait(float duration);
    void addWaitWhile(std::function<bool()> condition);
    void addWaitUntil(std::function<bool()> condition);

    /// Adds nothing for an object or component that is already gone.
    template <class T>
    void addWaitForDestroy(Ref<T> target) {
        if (target) addWaitUntil([target] { return !target; });
    }

protected:
    /// Every addition ends here; `task` is never null.
    virtual void push(TaskPtr task) = 0;
};

/// Adds what needs the group's own type.
template <class Group>
class AbstractGroupTaskOf : public AbstractGroupTask {
public:
    /// A new group of the items, each being anything that `add` takes.
    template <class... Items>
    static std::shared_ptr<Group> of(Items&&... items) {
        auto group = std::make_shared<Group>();
        (group->add(std::forward<Items>(items)), ...);
        return group;
    }

    using AbstractGroupTask::add;

    /// An action that is given this group, typically to add what could not be known earlier.
    template <std::invocable<Group&> Function>
    void add(Function function) {
        std::function<void(Group&)> action = std::move(function);
        if (action) add([this, action = std::move(action)] { action(static_cast<Group&>(*this)); });
    }
};

}  // namespace vesper
