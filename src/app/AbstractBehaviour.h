#pragma once

#include "engine/scene/Object.h"

#include <functional>

namespace vesper {

/// The base of the game's components: routines with a callback, and work that outlives the component.
class AbstractBehaviour : public Component {
public:
    /// Calls `callback` once `routine` has ended; at once when there is no routine.
    RoutineHandle startCoroutine(Routine routine, std::function<void()> callback = nullptr);

    // These run on `App` and survive the scene, so what they are given must hold a `Ref`, not `this`.

    static RoutineHandle startBackgroundCoroutine(Routine routine, std::function<void()> callback = nullptr);
    /// After `delay` seconds of scaled time, and never in this frame.
    static void delayedAction(std::function<void()> action, float delay = 0);
};

}  // namespace vesper
