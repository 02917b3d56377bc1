#pragma once

#include "assets/ResourceKeys.h"
#include "ui/dialogs/AbstractDialog.h"

namespace vesper {

/// What a dialog's button runs. Every function runs, in the order added, and the last one says whether the dialog
/// closes. With none it does.
class ButtonAction {
public:
    EventToken add(std::function<bool()> function);
    bool remove(EventToken token) { return _functions.remove(token); }

    bool operator()() const;

private:
    Event<bool&> _functions;
};

/// A dialog whose frame has a title.
template <class Frame>
class AbstractTitledDialogOf : public AbstractDialogOf<Frame> {
public:
    Ref<Text> title() const { return this->frame()->title(); }
};

using AbstractCommonDialog = AbstractTitledDialogOf<CommonDialogFrame>;

/// A titled dialog with an OK button.
class AbstractCommonSimpleDialog : public AbstractTitledDialogOf<CommonSimpleDialogFrame> {
public:
    Ref<Button> button() const { return frame()->button(); }
    R::SE okSE() const { return _okSE; }
    void setOkSE(R::SE sound) { _okSE = sound; }
    ButtonAction& actionOnOk() { return _actionOnOk; }

    virtual void onClickOK();
    void fields(Fields& f) override;

protected:
    void onWake() override;

private:
    R::SE _okSE = R::SE::Common_Decide;
    ButtonAction _actionOnOk;
};

/// A titled dialog with buttons for yes and no.
class AbstractCommonYesNoDialog : public AbstractTitledDialogOf<CommonYesNoDialogFrame> {
public:
    Ref<Button> positiveButton() const { return frame()->positiveButton(); }
    Ref<Button> negativeButton() const { return frame()->negativeButton(); }
    R::SE yesSE() const { return _yesSE; }
    void setYesSE(R::SE sound) { _yesSE = sound; }
    R::SE noSE() const { return _noSE; }
    void setNoSE(R::SE sound) { _noSE = sound; }
    ButtonAction& actionOnYes() { return _actionOnYes; }
    ButtonAction& actionOnNo() { return _actionOnNo; }

    virtual void onClickYes();
    virtual void onClickNo();
    void fields(Fields& f) override;

protected:
    void onWake() override;

private:
    R::SE _yesSE = R::SE::Common_Decide;
    R::SE _noSE = R::SE::Common_Cancel;
    ButtonAction _actionOnYes, _actionOnNo;
};

/// The stock dialog of `showInformation`.
class CommonSimpleDialog : public AbstractCommonSimpleDialog {
public:
    const Ref<Text>& message() const { return _message; }

    void fields(Fields& f) override;

private:
    Ref<Text> _message;
};

/// The stock dialog of `showYesNoDialog`.
class CommonYesNoDialog : public AbstractCommonYesNoDialog {
public:
    const Ref<Text>& message() const { return _message; }

    void fields(Fields& f) override;

private:
    Ref<Text> _message;
};

/// A `Dialog` whose OK and close handlers take the frame lock first.
template <class Dialog>
class WithLockedOk : public WithLockedClose<Dialog> {
public:
    void onClickOK() override {
        if (FrameExclusion::getSharedLock()) Dialog::onClickOK();
    }
};

/// A `Dialog` whose yes, no and close handlers take the frame lock first.
template <class Dialog>
class WithLockedYesNo : public WithLockedClose<Dialog> {
public:
    void onClickYes() override {
        if (FrameExclusion::getSharedLock()) Dialog::onClickYes();
    }
    void onClickNo() override {
        if (FrameExclusion::getSharedLock()) Dialog::onClickNo();
    }
};

using AbstractFrameExclusionCommonDialog = WithLockedClose<AbstractCommonDialog>;
using AbstractFrameExclusionCommonSimpleDialog = WithLockedOk<AbstractCommonSimpleDialog>;
using AbstractFrameExclusionCommonYesNoDialog = WithLockedYesNo<AbstractCommonYesNoDialog>;

class FrameExclusionCommonSimpleDialog : public WithLockedOk<CommonSimpleDialog> {};
class FrameExclusionCommonYesNoDialog : public WithLockedYesNo<CommonYesNoDialog> {};

}  // namespace vesper
