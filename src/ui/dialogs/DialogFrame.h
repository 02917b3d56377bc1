#pragma once

#include "ui/base/AbstractUIComponent.h"

namespace vesper {

class AbstractDialog;
class Button;
class CanvasGroup;
class Text;

/// The panel behind a dialog's content, with its close button. Many dialogs share the template of one frame.
class DialogFrame : public AbstractUIComponent {
public:
    /// Called when the frame is built, and again once the dialog's creator has filled the dialog.
    virtual void setup(Ref<AbstractDialog> dialog);
    void refresh();
    virtual void onClickClose();

    const Ref<Button>& closeButton() const { return _closeButton; }
    const Ref<AbstractDialog>& dialog() const { return _dialog; }
    const Ref<CanvasGroup>& canvasGroup() const { return _canvasGroup; }

    void fields(Fields& f) override;

protected:
    /// Fills the frame from the dialog.
    virtual void onRefresh() {}

    void onWake() override;
    void onStart() override;

private:
    Ref<Button> _closeButton;
    Ref<CanvasGroup> _canvasGroup;
    Ref<AbstractDialog> _dialog;
    bool _refreshed = false;
};

/// A frame with a title.
class CommonDialogFrame : public DialogFrame {
public:
    const Ref<Text>& title() const { return _title; }

    void fields(Fields& f) override;

private:
    Ref<Text> _title;
};

/// A frame with a title and an OK button.
class CommonSimpleDialogFrame : public CommonDialogFrame {
public:
    const Ref<Button>& button() const { return _button; }

    void fields(Fields& f) override;

private:
    Ref<Button> _button;
};

/// A frame with a title, and buttons for yes and no.
class CommonYesNoDialogFrame : public CommonDialogFrame {
public:
    const Ref<Button>& positiveButton() const { return _positiveButton; }
    const Ref<Button>& negativeButton() const { return _negativeButton; }

    void fields(Fields& f) override;

private:
    Ref<Button> _positiveButton, _negativeButton;
};

}  // namespace vesper
