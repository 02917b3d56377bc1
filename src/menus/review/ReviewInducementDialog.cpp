/*
 * Runs two dialogs: one whose yes button opens the store's review page for this app and whose
 * inquiry button opens the other, and that other, which shows the contact address and copies it.
 */
#include "menus/review/ReviewInducementDialog.h"

#include "app/scenes/AbstractScene.h"
#include "app/scenes/SceneExtension.h"
#include "app/services/AndroidUtil.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "ui/base/UIRoot.h"
#include "ui/base/UiUtil.h"

namespace vesper {

void ReviewInducementDialog::onClickInquiryButton() {
    // Without the shared lock the tap is dropped and no dialog opens.
    if (!FrameExclusion::getSharedLock()) return;
    UiUtil::openChosenDialog(*this, *uiRoot(), R::Dialog::InquiryDialog);
}

void ReviewInducementDialog::onStart() {
    WithPrefixedTexts::onStart();
    // The handler keeps the scene itself and does not need the dialog.
    actionOnYes().add([scene = scene()] {
        SceneExtension::blockingAction(*scene, [] { StoreUtil::openReview(AndroidUtil::packageName()); });
        return true;
    });
}

void InquiryDialog::onClickCopy() {
    R::playSE(R::SE::Common_Decide);
    platform().device().copyToClipboard(_urlInputField->text());
    AndroidUtil::showToast(prefixedText("/Copied"));
}

void InquiryDialog::fields(Fields& f) {
    WithPrefixedTexts::fields(f);
    f("urlInputField", _urlInputField);
}

void InquiryDialog::onStart() {
    WithPrefixedTexts::onStart();
    _urlInputField->setText(locale()[LocaleCategory::Address].getTextOrEmpty("mail/inquiry"));
}

}  // namespace vesper
