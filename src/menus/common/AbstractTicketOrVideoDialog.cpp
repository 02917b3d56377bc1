/*
 * Offers the choice between a ticket and a video, and leaves what is gained to the derived dialog.
 * A click passes through `choose`, which checks that input is accepted and that a ticket is held,
 * and then calls `onChoose`. The derived class settles the price there with `payAtOnce`. The
 * ticket's key is looked up once at the start, and both counting and paying depend on it.
 */
#include "menus/common/AbstractTicketOrVideoDialog.h"

#include "app/scenes/AbstractScene.h"
#include "app/scenes/GameSceneManager.h"
#include "assets/R.h"
#include "data/runtime/DataManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "ui/base/UiUtil.h"

namespace vesper {
namespace {

std::string findTicketKey() {
    for (const auto& [key, present] : dataManager().presents()) {
        if (present.master().skipAds) return key;
    }
    // No present waives ads, so the key stays empty.
    return {};
}

}  // namespace

void AbstractTicketOrVideoDialog::onClickUseTicket() {
    if (FrameExclusion::getSharedLock()) choose(false);
}

void AbstractTicketOrVideoDialog::onClickVideoAds() {
    if (FrameExclusion::getSharedLock()) choose(true);
}

void AbstractTicketOrVideoDialog::fields(Fields& f) {
    WithPrefixedTexts::fields(f);
    f("videoAdsButton", _videoAdsButton);
    f("useTicketButton", _useTicketButton);
    f("ticketCountText", _ticketCountText);
    f("videoAdsText", _videoAdsText);
    f("videoAdsCaption", _videoAdsCaption);
    f("skipVidelAdsSprite", _skipVidelAdsSprite);
}

bool AbstractTicketOrVideoDialog::payAtOnce(bool isAds) {
    // For a video, true means that ads are waived and nothing is taken. For a ticket the count is
    // not checked here: `choose` has done so before `onChoose` runs.
    if (isAds) return playData().skipAds();
    playData().presents().decrement(_skipAdsPresentKey, 1);
    refreshTickets();
    return true;
}

void AbstractTicketOrVideoDialog::refreshTickets() {
    const std::uint32_t count = ticketCount();
    UiUtil::showNumber(*_ticketCountText, count);
    _useTicketButton->setInteractable(count > 0);
}

void AbstractTicketOrVideoDialog::disableChoices() {
    _useTicketButton->setInteractable(false);
    _videoAdsButton->setInteractable(false);
}

void AbstractTicketOrVideoDialog::onStart() {
    WithPrefixedTexts::onStart();
    if (playData().skipAds()) {
        _videoAdsText->setSprite(_skipVidelAdsSprite);
        _videoAdsText->setNativeSize();
        _videoAdsCaption->setText(UiUtil::informationText("dialog/ticketOrVideo/Free"));
    }
    // Has to come before `refreshTickets`, which counts by this key.
    _skipAdsPresentKey = findTicketKey();
    refreshTickets();
}

void AbstractTicketOrVideoDialog::choose(bool isAds) {
    if (!GameSceneManager::instance()->interactable() || !scene()->interactable()) return;
    openDialog([&]() -> Ref<AbstractDialog> {
        R::playSE(R::SE::Common_Decide);
        // Counts again at the moment of the choice and does not rely on the button's state. Null
        // means that no dialog opens.
        if (!isAds && ticketCount() == 0) return nullptr;
        return onChoose(isAds);
    });
}

std::uint32_t AbstractTicketOrVideoDialog::ticketCount() const {
    return playData().presents().getCount(_skipAdsPresentKey);
}

}  // namespace vesper
