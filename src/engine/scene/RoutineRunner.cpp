/*
 * Steps the coroutines of components and decides in each pass which of them are due. `start` runs
 * a routine up to its first real wait; later the three resume passes each pick their own kinds of
 * wait through `resumeWhere`. The code of a routine runs within `inside`, whose `stepping` flag
 * keeps `stop` from freeing a coroutine that is still on the call stack.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Engine.h"

namespace vesper {
namespace {

/// Frame times are floats, so ten frames of 0.05 s must still count as half a second.
constexpr double timeTolerance = 1e-5;

/// Whether a wait that may end without costing a frame has ended.
bool conditionHolds(const Yield& yield) {
    // A missing condition, like a null waitable below, counts as ended, so the routine goes on.
    if (const auto* until = std::get_if<WaitUntil>(&yield)) return !until->condition || until->condition();
    if (const auto* waitable = std::get_if<std::shared_ptr<Waitable>>(&yield)) {
        return !*waitable || !(*waitable)->keepWaiting();
    }
    return false;
}

bool isDue(const RunningRoutine& running, const Clock& clock) {
    // A routine that yielded in this frame waits at least until the next: a `NextFrame` yielded in
    // frame 7 is due in frame 8.
    if (running.yieldFrame == clock.frame()) return false;
    const Yield& yield = running.routine.yielded();
    if (std::holds_alternative<WaitSeconds>(yield)) return clock.time() + timeTolerance >= running.wakeTime;
    if (std::holds_alternative<WaitRealSeconds>(yield)) return clock.unscaledTime() + timeTolerance >= running.wakeTime;
    return std::holds_alternative<NextFrame>(yield) || conditionHolds(yield);
}

void beginWait(RunningRoutine& running, const Clock& clock) {
    running.yieldFrame = clock.frame();
    const Yield& yield = running.routine.yielded();
    // The wake time is absolute: a wait of 2 s that begins at 10 s ends at 12 s.
    if (const auto* wait = std::get_if<WaitSeconds>(&yield)) running.wakeTime = clock.time() + wait->seconds;
    if (const auto* wait = std::get_if<WaitRealSeconds>(&yield))
        running.wakeTime = clock.unscaledTime() + wait->seconds;
}

/// Runs code that belongs to the routine, which stays in memory meanwhile and ends if the code throws.
template <class Work>
void inside(RunningRoutine& running, Work work) {
    running.stepping = true;
    try {
        work();
    } catch (const std::exception& error) {
        const Component* owner = running.owner.get();
        logError("a routine of {} failed: {}", owner ? typeName(typeid(*owner)) : "a destroyed component",
                 error.what());
        running.stopped = true;
    }
    // Cleared before `stop`, which would otherwise set its flag again and free nothing.
    running.stepping = false;
    if (running.stopped || !running.routine) running.stop();
}

}  // namespace

void RunningRoutine::stop() {
    stopped = true;
    if (!stepping) routine = {};
}

RoutineHandle RoutineRunner::start(Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), &owner});
    // Listed before its first step, so that a `stopAll` during that step finds it.
    _routines.push_back(running);
    inside(*running, [&] { resume(*running); });
    return RoutineHandle(running);
}

void RoutineRunner::stopAll(const Component& owner) {
    // By index, because the destructors of a routine's locals may start others.
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        // Stopped entries stay in the list, since this may be called while `resumeWhere` walks it
        // by index.
        if (_routines[i]->owner.get() == &owner) _routines[i]->stop();
    }
}

void RoutineRunner::resume(RunningRoutine& running) {
    while (!running.stopped && running.routine.step(&running.stopped) && !running.stopped) {
        // A condition that already holds costs no frame; the loop steps the routine again at once.
        if (!conditionHolds(running.routine.yielded())) return beginWait(running, engine().clock());
    }
}

template <class Predicate>
void RoutineRunner::resumeWhere(Predicate due) {
    // The count is fixed beforehand, so a routine started during the pass is not visited in it:
    // with three listed, a fourth gets index 3 and waits for a later pass.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        RunningRoutine& running = *_routines[i];
        if (running.stopped) continue;
        inside(running, [&] {
            // The test runs inside too, because a `WaitUntil` condition may throw or stop its own
            // routine.
            if (due(running)) resume(running);
        });
    }
    std::erase_if(_routines, [](const auto& running) { return running->stopped; });
}

void RoutineRunner::resumeDue() {
    resumeWhere([&clock = engine().clock()](const RunningRoutine& running) { return isDue(running, clock); });
}

void RoutineRunner::resumeAfterAnimation() {
    resumeWhere([](const RunningRoutine& running) {
        return std::holds_alternative<AfterAnimation>(running.routine.yielded());
    });
}

void RoutineRunner::resumeAtEndOfFrame() {
    resumeWhere(
        [](const RunningRoutine& running) { return std::holds_alternative<EndOfFrame>(running.routine.yielded()); });
}

}  // namespace vesper
