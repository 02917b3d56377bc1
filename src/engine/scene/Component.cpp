/*
 * Turns the wishes of a component and the state of its object into hook calls. Enabling,
 * attaching, activity changes and `finish` meet in `reconcile`, which compares the wanted state
 * with the flags and calls only the hooks that are due. Routines live in the world's runner, and
 * handles watch them through weak pointers.
 */
#include "engine/scene/Component.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Engine.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/World.h"

namespace vesper {

bool RoutineHandle::running() const {
    const auto routine = _routine.lock();
    return routine && !routine->stopped;
}

void RoutineHandle::stop() const {
    if (const auto routine = _routine.lock()) routine->stop();
}

WaitUntil RoutineHandle::finished() const {
    // The condition holds a copy of the handle, so it does not keep the routine alive; a default
    // handle counts as finished at once.
    return {[handle = *this] { return !handle.running(); }};
}

Transform& Component::transform() const {
    return _object->transform();
}

const std::string& Component::name() const {
    return _object->name();
}

void Component::setEnabled(bool enabled) {
    _enabled = enabled;
    // In the constructor there is no object yet, so only the flag is kept, and `Object::attach`
    // reconciles later.
    if (_object) reconcile();
}

void Component::destroy() {
    if (!std::exchange(_doomed, true)) engine().world()._doomedComponents.emplace_back(this);
}

bool Component::awaitsDestruction() const {
    return _doomed || _object->awaitsDestruction();
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!routine || _finished || !_object->activeInHierarchy()) return {};
    // Set before the start, because the first step may deactivate the object, and
    // `stopAllRoutines` does nothing without this flag.
    _hasRoutines = true;
    return engine().world()._routines->start(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) engine().world()._routines->stopAll(*this);
}

void Component::fields(Fields& f) {
    f("enabled", _enabled);
}

void Component::call(Hook hook) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        logError("{} on {} failed: {}", typeName(typeid(*this)), _object->path(), error.what());
    }
}

void Component::reconcile() {
    // Evaluated anew at each use, because the wake hook may itself deactivate the object or finish
    // the component.
    const auto inPlay = [this] { return !_finished && _object->activeInHierarchy(); };
    if (inPlay() && !std::exchange(_woken, true)) call(&Component::onWake);
    if (!inPlay()) stopAllRoutines();

    const bool shouldRun = inPlay() && _enabled;
    // The flag changes before the hook runs, so a nested `reconcile` from inside the hook compares
    // against the new state.
    if (std::exchange(_running, shouldRun) == shouldRun) return;
    if (shouldRun) {
        engine().world().enlist(*this);
        call(&Component::onEnable);
    } else {
        engine().world().dismiss(*this);
        call(&Component::onDisable);
    }
}

void Component::finish() {
    if (std::exchange(_finished, true)) return;
    reconcile();
    if (_woken) call(&Component::onDestroy);
}

}  // namespace vesper
