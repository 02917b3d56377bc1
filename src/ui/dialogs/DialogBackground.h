#pragma once

#include "engine/scene/Component.h"

namespace vesper {

class AbstractDialog;
class Image;

/// The dim layer that holds one dialog and covers all that is older. It fades in unscaled time.
class DialogBackground final : public Component {
public:
    const Ref<AbstractDialog>& dialog() const { return _dialog; }
    void setDialog(Ref<AbstractDialog> dialog) { _dialog = std::move(dialog); }
    Color color() const { return _defaultColor; }
    void setColor(Color color) { _defaultColor = color; }
    Color transparent() const { return _defaultColor.withAlpha(0); }

    /// A tap outside the dialog.
    void onClick();
    /// Fades out, and destroys itself once the dialog is gone.
    void close();
    /// Its dialog closed and has gone: from now on taps reach what lies beneath, while it fades out.
    void onDialogGone();

    void fields(Fields& f) override;

private:
    void onWake() override;
    void onStart() override;

    Routine coClose();
    Routine coFade(Color from, Color to);

    Ref<Image> _background;
    Color _defaultColor = Color::black();
    float _duration = 0.1f;
    Ref<AbstractDialog> _dialog;
    bool _closing = false;
};

}  // namespace vesper
