#pragma once

#include "app/tasks/Task.h"
#include "ui/base/AbstractUIBehaviour.h"
#include "ui/base/EventRelay.h"

#include <vector>

namespace vesper {

class Animator;

/// The moments that an effect's clips report: each hit, and when the game may go on.
class IAnimatorEffectEventHandler {
public:
    virtual void onHit() = 0;
    virtual void onNext() = 0;

protected:
    ~IAnimatorEffectEventHandler() = default;
};

/// A short-lived visual made of animated objects. It destroys itself when all its animators have played to their
/// end; one that loops keeps it alive until its owner destroys it.
class AnimatorEffect : public AbstractBehaviour, public IAnimatorEffectEventHandler {
public:
    void onHit() override { ++_hitCount; }
    void onNext() override { _readyToNext = true; }

    bool isHit() const { return _hitCount > 0; }
    uint32_t hitCount() const { return _hitCount; }
    bool readyToNext() const { return _readyToNext; }
    /// Those that are still playing.
    const std::vector<Ref<Animator>>& animators() const { return _animators; }

    /// Mirrors the effect horizontally.
    void turnOver();

    // Each also finishes when the effect is gone.

    TaskPtr createWaitForHitTask() { return createWaitForHitCountTask(1); }
    TaskPtr createWaitForHitCountTask(uint32_t count);
    TaskPtr createWaitForNextTask();
    TaskPtr createWaitForExitTask();
    /// Until all that still plays is a loop that has gone round once.
    TaskPtr createWaitForStableTask();

protected:
    void onWake() override;
    void onUpdate() override;

private:
    std::vector<Ref<Animator>> _animators;
    uint32_t _hitCount = 0;
    bool _readyToNext = false;
    bool _stable = false;
};

/// An effect made of widgets.
class AnimatorUIEffect : public AnimatorEffect {};

/// The base of the effects that code moves, such as the numbers of a battle.
class AbstractUIEffect : public AbstractUIBehaviour {};

/// Passes the events of an animated child on to its effect, and plays its sounds.
class AnimatorEffectEventHandler : public EventRelay<IAnimatorEffectEventHandler> {
public:
    void onHit() override { notify(&IAnimatorEffectEventHandler::onHit); }
    void onNext() override { notify(&IAnimatorEffectEventHandler::onNext); }
};

}  // namespace vesper
