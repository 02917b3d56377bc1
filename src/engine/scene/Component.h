#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>

namespace vesper {

class Fields;
class Object;
struct RunningRoutine;

/// Observes a routine that was started on a component. The default handle is not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool running() const;
    /// A routine that stops itself runs on to its next yield.
    void stop() const;
    /// What another routine yields to wait for the end of this one.
    WaitUntil finished() const;

private:
    std::weak_ptr<RunningRoutine> _routine;
};

/// One behaviour of a scene object, which owns it. Hold a `Ref` to it.
///
/// Its life is wake, enable, start, an update every frame, disable, destroy. Waking happens inside the call
/// that makes the component, or when its object first becomes active in the scene; `object()` and the stored
/// fields are set by then, but not yet in the constructor. An exception ends only the hook that threw it.
class Component : public Tracked {
public:
    Object& object() const { return *_object; }
    Transform& transform() const;
    /// The object's name.
    const std::string& name() const;

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// True from the enable hook to the disable hook.
    bool isActiveAndEnabled() const { return _running; }

    /// Removes this component from its object when the frame ends. `object().destroy()` removes the object.
    void destroy();
    bool awaitsDestruction() const;

    /// Runs the routine's first step now, and the rest in later frames. It stops when the object is
    /// deactivated or the component destroyed, but not when the component is disabled. On an inactive
    /// object nothing is started.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    /// Declares what templates can set and copies keep. Overrides call their base first.
    virtual void fields(Fields& f);

protected:
    virtual void onWake() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    /// Only a component that has woken is told of its destruction.
    virtual void onDestroy() {}
    /// The application is about to end; destruction follows.
    virtual void onQuit() {}

    // Only components that are active and enabled hear of these changes.

    /// The size or pivot of the object's rectangle changed.
    virtual void onRectChanged() {}
    /// The object, or one of its ancestors, has a new parent.
    virtual void onParentChanged() {}
    /// A child was added, removed, moved among its siblings, activated or deactivated.
    virtual void onChildrenChanged() {}

private:
    friend class Object;
    friend class ObjectBuilder;
    friend class Transform;
    friend class World;

    using Hook = void (Component::*)();
    void call(Hook hook);
    /// Runs the wake, enable or disable hooks that the state of the component and its object call for.
    void reconcile();
    void finish();

    static constexpr std::size_t noSlot = static_cast<std::size_t>(-1);

    Object* _object = nullptr;
    std::size_t _updateSlot = noSlot;
    bool _enabled = true;
    bool _woken = false;
    bool _running = false;
    bool _started = false;
    bool _doomed = false;
    bool _finished = false;
    bool _hasRoutines = false;
};

}  // namespace vesper
