#pragma once

#include "engine/core/Routine.h"

#include <concepts>
#include <functional>
#include <memory>

namespace vesper {

enum class TaskResult { Continue, Finished };

/// Work that its one owner advances by a step a frame. The routine of a `CoroutineTask` may yield one to wait for it.
class ITask : public Waitable {
public:
    virtual bool finished() const = 0;
    virtual void update() = 0;
};

using TaskPtr = std::shared_ptr<ITask>;

/// A task made of callbacks, any of which may be empty. The start action and the first call of the update function
/// share the first update; the end action runs in the update in which that function says `Finished`.
class Task final : public ITask {
public:
    using Action = std::function<void()>;
    using UpdateFunction = std::function<TaskResult()>;

    Task() = default;
    Task(Action onStart, UpdateFunction onUpdate, Action onEnd = nullptr);

    /// An update function when it returns a `TaskResult`, and otherwise a start action.
    template <std::invocable Function>
    explicit Task(Function function) {
        if constexpr (std::same_as<std::invoke_result_t<Function>, TaskResult>) {
            _actionOnUpdate = std::move(function);
        } else {
            _actionOnStart = std::move(function);
        }
    }

    bool hasCallbacks() const { return _actionOnStart || _actionOnUpdate || _actionOnEnd; }

    bool finished() const override { return _finished; }
    void update() override;

private:
    Action _actionOnStart;
    UpdateFunction _actionOnUpdate;
    Action _actionOnEnd;
    bool _initialized = false;
    bool _finished = false;
};

/// Waits for seconds of scaled time, so a pause holds it.
class WaitTask final : public ITask {
public:
    explicit WaitTask(float duration) : _duration(duration) {}

    bool finished() const override { return _finished; }
    void update() override;

private:
    float _duration;
    float _elapsedTime = 0;
    bool _finished = false;
};

/// A flag that other code sets.
class SyncTask final : public ITask {
public:
    /// Each answers whether it changed the flag.
    bool set() { return !std::exchange(_finished, true); }
    bool reset() { return std::exchange(_finished, false); }

    bool finished() const override { return _finished; }
    void update() override {}

private:
    bool _finished = false;
};

/// Steps a routine once an update. A task that it yields runs to its end first. Any other yield costs one update and
/// waits for nothing, `WaitSeconds` and `WaitUntil` included: yield a `WaitTask` or a `Task` instead.
class CoroutineTask final : public ITask {
public:
    explicit CoroutineTask(Routine coroutine) : _coroutine(std::move(coroutine)) {}

    /// Null for no routine.
    static std::shared_ptr<CoroutineTask> create(Routine coroutine);

    bool finished() const override { return !_coroutine; }
    void update() override;

private:
    Routine _coroutine;
    TaskPtr _child;
};

namespace CoroutineUtil {

/// Runs the action, if there is one, in its first and only step.
Routine fromAction(std::function<void()> action);

}  // namespace CoroutineUtil

}  // namespace vesper
