/*
 * Refills motivation for a ticket or a video and shows the current state on every update. A choice
 * that can be paid at once heals immediately and returns the dialog to open; otherwise the healing
 * waits for the video's callback.
 */
#include "menus/home/BedDialog.h"

#include "app/scenes/AbstractScene.h"
#include "app/scenes/SceneExtension.h"
#include "app/services/AnalyticsUtil.h"
#include "data/runtime/DataManager.h"
#include "ui/base/UIRoot.h"
#include "ui/base/UiUtil.h"
#include "ui/effects/Gauge.h"

namespace vesper {

Ref<AbstractDialog> BedDialog::healMotivation() {
    PlayData& player = playData();
    player.setMotivation(player.maxMotivation());
    player.stats().setTotalBedCount(player.stats().totalBedCount() + 1);
    // Also saves the ticket that `payAtOnce` took, which does not save by itself.
    dataManager().save();
    AnalyticsUtil::Bed_TotalCount(static_cast<int>(player.stats().totalBedCount()));
    return uiRoot()->showInformation(prefixedText("/RecoveredTitle"), prefixedText("/RecoveredMessage"));
}

void BedDialog::refresh() {
    PlayData& player = playData();
    UiUtil::showNumber(*_currentMotivationText, player.motivation());
    _motivationGauge->setValue(player.motivationRatio());
    // For example, 3725 seconds show as 62 and 05.
    setRestMotivationHealTime(player.restFullMotivationHealTimeSecs());
    refreshTickets();
    // Has to follow `refreshTickets`, which would switch the ticket button on again while tickets
    // are held.
    if (player.isMaxMotivation()) disableChoices();
}

void BedDialog::fields(Fields& f) {
    AbstractTicketOrVideoDialog::fields(f);
    f("currentMotivationText", _currentMotivationText);
    f("maxMotivationText", _maxMotivationText);
    f("motivationGauge", _motivationGauge);
    _countdown.fields(f);
}

void BedDialog::onStart() {
    AbstractTicketOrVideoDialog::onStart();
    UiUtil::showNumber(*_maxMotivationText, playData().maxMotivation());
    refresh();
    _motivationGauge->finish();
}

Ref<AbstractDialog> BedDialog::onChoose(bool isAds) {
    if (payAtOnce(isAds)) return healMotivation();
    SceneExtension::showRewardedAd(*scene(), [bed = Ref<BedDialog>(this)](int rewards) {
        // The dialog may be gone when the video ends, and a video without a reward heals nothing.
        if (bed && rewards > 0) bed->healMotivation();
        return Routine();
    });
    return nullptr;
}

}  // namespace vesper
