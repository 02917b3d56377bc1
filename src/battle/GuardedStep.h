#pragma once

#include "app/tasks/TaskQueue.h"
#include "engine/core/Ref.h"

namespace vesper {

/// A step of a task that is left out once `owner` is gone, and so may capture it. Actions outlive their actors: an
/// enemy that escapes is destroyed in the middle of its own. `step` takes nothing, or the queue that is running it.
template <class Owner, class Step>
auto guardedStep(Owner* owner, Step step) {
    if constexpr (std::invocable<Step, TaskQueue&>) {
        return [owner = Ref(owner), step = std::move(step)](TaskQueue& queue) {
            if (owner) step(queue);
        };
    } else {
        return [owner = Ref(owner), step = std::move(step)] {
            if (owner) step();
        };
    }
}

}  // namespace vesper
