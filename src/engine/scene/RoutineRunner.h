#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace vesper {

/// A started routine and what it is waiting for.
struct RunningRoutine {
    Routine routine;
    Ref<Component> owner;
    std::uint64_t yieldFrame = 0;
    double wakeTime = 0;
    bool stopped = false;
    bool stepping = false;

    /// Frees the coroutine, unless it is running at this moment; then the runner does when it yields.
    void stop();
};

/// Resumes the routines of all components, in the order they were started.
class RoutineRunner {
public:
    RoutineHandle start(Component& owner, Routine routine);
    void stopAll(const Component& owner);

    void resumeDue();
    void resumeAfterAnimation();
    void resumeAtEndOfFrame();

private:
    static void resume(RunningRoutine& running);
    template <class Predicate>
    void resumeWhere(Predicate due);

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

}  // namespace vesper
