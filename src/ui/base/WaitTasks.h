#pragma once

#include "app/tasks/Task.h"
#include "engine/core/Ref.h"

namespace vesper {

/// A task that finishes once `condition` holds for `target`, or the target is gone.
template <class T, class Condition>
TaskPtr waitUntilOrGone(T* target, Condition condition) {
    return std::make_shared<Task>([target = Ref<T>(target), condition] {
        return !target || std::invoke(condition, *target) ? TaskResult::Finished : TaskResult::Continue;
    });
}

}  // namespace vesper
