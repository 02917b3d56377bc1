/*
 * Shares a picture of the status area from a dialog. A tap on share blocks the dialog's input,
 * waits briefly, captures the area and then either opens the share function of the device or shows
 * an error. Input comes back at the end of `share`, so every path through the capture has to
 * arrive there.
 */
#include "ui/dialogs/StatusDialogFrame.h"

#include "app/App.h"
#include "assets/locale/LocaleData.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/widgets/Image.h"
#include "ui/base/UIRoot.h"
#include "ui/dialogs/CommonDialogs.h"

namespace vesper {
namespace {

/// Lets the button come up again before the picture is taken.
constexpr float captureDelay = 0.5f;
/// Keeps what lies around the area out of the picture's edge.
constexpr int captureOffset = -1;
constexpr const char* picturePath = "Share/Status";

}  // namespace

void StatusDialogFrame::onClickShare() {
    if (!FrameExclusion::getSharedLock() || !dialog()->interactable()) return;
    // Keeps the dialog from taking another tap during the delay and the capture.
    dialog()->setInteractable(false);
    R::playSE(R::SE::Common_Decide);
    delayedAction(
        [self = Ref(this)] {
            // The frame may be destroyed during the delay, so the reference is tested before use;
            // the capture callback does the same.
            if (self) self->capture();
        },
        captureDelay);
}

void StatusDialogFrame::setAvtiveFooterImage(bool active) {
    _footerImage->setEnabled(active);
}

void StatusDialogFrame::fields(Fields& f) {
    DialogFrame::fields(f);
    f("shareArea", _shareArea);
    f("footerImage", _footerImage);
    f("localePrefix", _localePrefix);
    for (const char* key : {"/Text", "/ErrorTitle", "/ErrorMessage"}) {
        // Joins category, prefix and key: a prefix of "Sample" requires "Service:Sample/Text". The
        // prefix must therefore be handled before this loop.
        f.require("locale", "Service:" + _localePrefix + key);
    }
}

void StatusDialogFrame::capture() {
    const auto onCaptured = [self = Ref(this)](const auto& /*picture*/, const std::string& path) {
        if (self) self->share(path);
    };
    App::captureScreenshot(*_shareArea, captureOffset, onCaptured, picturePath);
}

void StatusDialogFrame::share(const std::string& path) {
    const auto text = [this](const char* key) {
        return locale().getTextOrEmpty(LocaleCategory::Service, _localePrefix + key);
    };
    if (path.empty()) {
        dialog()->uiRoot()->showInformation(text("/ErrorTitle"), text("/ErrorMessage"));
    } else {
        platform().device().share(text("/Text"), locale().getText(LocaleCategory::Address, "url/share", ""), path);
    }
    // Reached after success and failure alike, to undo the block set in `onClickShare`.
    dialog()->setInteractable(true);
}

}  // namespace vesper
