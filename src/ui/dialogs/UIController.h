#pragma once

#include "app/tasks/TaskQueue.h"
#include "engine/core/Event.h"
#include "ui/base/AnimatorOwner.h"

namespace vesper {

class AbstractUIRoot;
class CanvasGroup;

/// A panel that opens and closes as a whole, and takes no input while it moves. Either move interrupts the other,
/// whose last event is then never raised.
class AbstractUIController : public Component {
public:
    /// `forced` does it again for a panel that is already so.
    void open(bool skipAnimation = false, bool forced = false);
    void close(bool skipAnimation = false, bool forced = false);

    /// Open, or opening.
    bool opened() const { return _opened; }
    bool isInTransition() const { return _taskQueue.hasTasks(); }
    TaskPtr createWaitForEndTransitionTask();

    const Ref<CanvasGroup>& canvasGroup() const { return _canvasGroup; }
    Ref<AbstractUIRoot> uiRoot() const;

    Event<>& actionOnOpening() { return _actionOnOpening; }
    Event<>& actionOnOpened() { return _actionOnOpened; }
    Event<>& actionOnClosing() { return _actionOnClosing; }
    Event<>& actionOnClosed() { return _actionOnClosed; }

    void fields(Fields& f) override;

protected:
    virtual void onOpening();
    /// The work of the move; null when there is none.
    virtual TaskPtr onOpen(bool /*skipAnimation*/, bool /*forced*/) { return nullptr; }
    virtual void onOpened();
    virtual void onClosing();
    virtual TaskPtr onClose(bool /*skipAnimation*/, bool /*forced*/) { return nullptr; }
    virtual void onClosed();

    void onWake() override;
    void onUpdate() override { _taskQueue.update(); }

private:
    void runMove(TaskPtr work, void (AbstractUIController::*onEnd)());

    Ref<CanvasGroup> _canvasGroup;
    bool _opened = false;
    TaskQueue _taskQueue;
    Event<> _actionOnOpening, _actionOnOpened, _actionOnClosing, _actionOnClosed;
};

/// A panel that its animator moves, by the triggers "toOpen" and "toClose".
class AnimatorUIController : public AbstractUIController, public AnimatorOwner {
public:
    void fields(Fields& f) override;

protected:
    virtual TaskPtr createWaitForEndOfAnimationTask();

    TaskPtr onOpen(bool skipAnimation, bool forced) override;
    TaskPtr onClose(bool skipAnimation, bool forced) override;
    void onWake() override;

private:
    TaskPtr animate(bool opening);
};

}  // namespace vesper
