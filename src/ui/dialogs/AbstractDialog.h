#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/pointer/PointerEvent.h"
#include "ui/base/AbstractUIComponent.h"
#include "ui/base/AnimatorOwner.h"
#include "ui/base/FrameExclusion.h"
#include "ui/base/UIBuildParam.h"
#include "ui/dialogs/DialogFrame.h"

namespace vesper {

class AbstractUIRoot;
class CanvasGroup;
class DialogBackground;

/// The base of every modal dialog, which `AbstractUIRoot::createDialog` makes.
///
/// It wakes and builds its frame, is filled by its creator, stays unseen while it initialises, plays its opening,
/// takes input, plays its closing and destroys itself. Overrides of the engine's hooks call these first.
class AbstractDialog : public AbstractUIBuilder, public AnimatorOwner, public PressHandler, public ClickHandler {
public:
    enum class AnimatorState { Opening, Closeing };
    enum class Trigger { close };

    virtual void setup(Ref<AbstractUIRoot> root, Ref<DialogBackground> background);

    /// Unless forced, it is refused while the dialog is not closable or takes no input, and by `onClosing`.
    /// True when the dialog is closing afterwards.
    virtual bool close(bool forced = false);
    void startClose();

    /// The close button, the back key and a tap outside all come here.
    virtual void onClickClose();
    virtual void onClickExternal();

    const Ref<AbstractUIRoot>& uiRoot() const { return _uiRoot; }
    /// Null until built.
    Ref<DialogFrame> frame() const { return _frame.child(); }
    const Ref<CanvasGroup>& canvasGroup() const { return _canvasGroup; }

    bool isInitialized() const { return _isInitialized; }
    bool opened() const { return _opened; }
    bool closing() const { return _closing; }

    bool closable() const { return _closable; }
    void setClosable(bool closable);
    bool useCloseButton() const { return _useCloseButton; }
    void setUseCloseButton(bool use);
    bool enableClickOnExternal() const { return _enableClickOnExternal; }
    /// Whether the dialog takes the pointer.
    bool interactable() const;
    void setInteractable(bool interactable);

    bool isInTransition() const { return isInAnimatorTransition(); }
    void setAnimationTrigger(Trigger type, bool value);

    Event<>& actionOnInitialized() { return _actionOnInitialized; }
    Event<>& actionOnOpened() { return _actionOnOpened; }
    Event<>& actionOnClosing() { return _actionOnClosing; }
    Event<>& actionOnClosed() { return _actionOnClosed; }
    /// Also raised for a dialog that is destroyed without closing.
    Event<>& actionOnDestroy() { return _actionOnDestroy; }

    // Taps on the dialog end here, and never reach the background.
    void onPointerDown(const PointerEvent&) override {}
    void onPointerUp(const PointerEvent&) override {}
    void onPointerClick(const PointerEvent&) override {}

    void buildUI() override;
    void demolishUI() override { _frame.demolish(); }
    void fields(Fields& f) override;

protected:
    /// Runs while the dialog is still unseen.
    virtual Routine initialize() { return {}; }
    virtual void onInitialized() {}
    virtual void onOpened() {}
    /// False vetoes a close that is not forced.
    virtual bool onClosing() { return true; }
    virtual void onClosed() {}
    virtual bool onBack();
    virtual void refreshCloseButton();

    void onWake() override;
    void onStart() override;
    void onDestroy() override;

private:
    Routine coInitialize();
    Routine coClose();
    Routine coWaitForAnimation();
    void processInitialized();
    void processOpened();
    void processClosed();

    UIBuildParam<DialogFrame> _frame;
    bool _closable = true;
    bool _useCloseButton = true;
    bool _enableClickOnExternal = true;
    bool _isInitialized = false;
    bool _opened = false;
    bool _closing = false;
    bool _closed = false;
    Ref<AbstractUIRoot> _uiRoot;
    Ref<DialogBackground> _background;
    Ref<CanvasGroup> _canvasGroup;
    Event<> _actionOnInitialized, _actionOnOpened, _actionOnClosing, _actionOnClosed, _actionOnDestroy;
};

/// A dialog that knows the class of its frame.
template <class Frame>
class AbstractDialogOf : public AbstractDialog {
public:
    Ref<Frame> frame() const { return AbstractDialog::frame().template as<Frame>(); }
};

/// A `Dialog` whose close handler takes the frame lock first.
template <class Dialog>
class WithLockedClose : public Dialog {
public:
    void onClickClose() override {
        if (FrameExclusion::getSharedLock()) Dialog::onClickClose();
    }
};

using AbstractFrameExclusionDialog = WithLockedClose<AbstractDialog>;
template <class Frame>
using AbstractFrameExclusionDialogOf = WithLockedClose<AbstractDialogOf<Frame>>;

}  // namespace vesper
