/*
 * Shows a list of pages, either help or news, and opens the one that is picked. The choice made in
 * setup decides both the title and the source of the rows when the dialog starts. Picking a row
 * marks its page as read in the cell, and the dialog shows the page's text in a second dialog. The
 * link and review buttons share one check that decides whether a tap counts.
 */
#include "news/NoticeSelectionDialog.h"

#include "app/scenes/AbstractScene.h"
#include "app/scenes/SceneExtension.h"
#include "app/services/AndroidUtil.h"
#include "data/runtime/DataManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "news/NoticeDescriptionDialog.h"
#include "ui/base/UIRoot.h"

namespace vesper {
namespace {

// Copies each help page into a shared pointer, so that help and news fill the same kind of list.
// Pages with an equal index keep the order of the table.
std::vector<InfomationDataPtr> helpPages() {
    std::vector<InfomationDataPtr> pages;
    for (const auto& [key, help] : dataManager().helps()) pages.push_back(std::make_shared<HelpData>(help));
    std::ranges::stable_sort(pages, {}, &InfomationData::index);
    return pages;
}

}  // namespace

void NoticeSelectionCell::refresh() {
    _newImage->object().setActive(InfoManager::isUnread(*data()));
}

void NoticeSelectionCell::fields(Fields& f) {
    AbstractCell::fields(f);
    f("helpName", _helpName);
    f("newImage", _newImage);
}

// The mark starts hidden and appears only once a refresh finds the page unread.
void NoticeSelectionCell::onWake() {
    AbstractCell::onWake();
    _newImage->object().setActive(false);
}

void NoticeSelectionCell::onSetup() {
    _helpName->setText(data()->title());
}

// The page is marked first, since the refresh asks again whether it is unread.
void NoticeSelectionCell::onDecided() {
    InfoManager::markAsRead(*data());
    refresh();
}

void NoticeSelectionDialog::onClickReview() {
    if (!acceptTap()) return;
    SceneExtension::blockingAction(*scene(), [] { StoreUtil::openReview(AndroidUtil::packageName()); });
}

void NoticeSelectionDialog::fields(Fields& f) {
    AbstractDialog::fields(f);
    f("noticeSelectionScrollView", _noticeSelectionScrollView);
}

// The help flag is read here once, so setup must have run before; a later call would change
// neither title nor rows.
void NoticeSelectionDialog::onStart() {
    AbstractDialog::onStart();
    const char* titleKey = _isHelp ? "dialog/help/Title" : "dialog/information/Title";
    title()->setText(locale().getTextOrEmpty(LocaleCategory::Information, titleKey));
    _noticeSelectionScrollView->addDataRange(_isHelp ? helpPages() : InfoManager::instance()->reverceInformations());
    _noticeSelectionScrollView->actionOnDecided().add(this, &NoticeSelectionDialog::openPage);
}

void NoticeSelectionDialog::openPage(Ref<NoticeSelectionCell> cell) {
    openDialog([&] {
        R::playSE(R::SE::Common_Decide);
        return NoticeDescriptionDialog::open(*uiRoot(), *cell->data());
    });
}

void NoticeSelectionDialog::openLink(std::string_view key) {
    if (acceptTap()) SceneExtension::openUrl(*scene(), locale().getText(LocaleCategory::Address, key, ""));
}

bool NoticeSelectionDialog::acceptTap() {
    // The lock is asked for first, so a tap that the scene then refuses has already asked for it.
    if (!FrameExclusion::getSharedLock() || !scene()->interactable()) return false;
    R::playSE(R::SE::Common_Decide);
    return true;
}

}  // namespace vesper
