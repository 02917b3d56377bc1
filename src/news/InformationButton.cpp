/*
 * Keeps the unread mark on the news buttons up to date and opens the news list. Each button joins
 * one engine-wide event when it wakes, looks at the news for itself once it starts, and leaves the
 * event when it is destroyed. Firing that event through notifyRefresh makes the subscribed buttons
 * work out their mark again.
 */
#include "news/InformationButton.h"

#include "assets/R.h"
#include "news/InfoManager.h"
#include "news/NoticeSelectionDialog.h"
#include "ui/base/UIRoot.h"

namespace vesper {
namespace {

struct Buttons {
    Event<> actionOnRefreshInfo;
};

}  // namespace

void InformationButton::notifyRefresh() {
    engine().get<Buttons>().actionOnRefreshInfo();
}

void InformationButton::refresh() {
    // While the news client wakes and announces its cache, it is not registered yet, but can be found.
    const Ref<InfoManager> news = InfoManager::instance();
    // Without a news client the mark is simply hidden, the same as when no page is unread.
    _indicator->setActive(news && std::ranges::any_of(news->informations(), [](const InfomationDataPtr& page) {
                              return InfoManager::isUnread(*page);
                          }));
}

void InformationButton::onClick() {
    if (!FrameExclusion::getSharedLock()) return;
    openDialog([this] {
        R::playSE(R::SE::Common_Decide);
        const auto dialog = sceneUiRoot()->createDialog<NoticeSelectionDialog>(R::Dialog::InfomationSelectionDialog);
        dialog->setup(false);
        // Pages may be read while the dialog is open, so the mark is worked out again once it
        // closes.
        dialog->actionOnClosed().add(this, &InformationButton::refresh);
        return dialog;
    });
}

void InformationButton::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("indicator", _indicator);
}

void InformationButton::onWake() {
    _subscription = engine().get<Buttons>().actionOnRefreshInfo.add(this, &InformationButton::refresh);
}

void InformationButton::onStart() {
    refresh();
}

void InformationButton::onDestroy() {
    engine().get<Buttons>().actionOnRefreshInfo.remove(_subscription);
}

}  // namespace vesper
