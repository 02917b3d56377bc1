/*
 * Copies the player's tarot cards, money, motivation and healing countdown into the header's texts
 * and gauge, and opens the tarot list on a tap.
 */
#include "menus/main/HeaderStatus.h"

#include "app/util/MathUtil.h"
#include "data/runtime/DataManager.h"
#include "engine/widgets/Button.h"
#include "ui/base/UIRoot.h"
#include "ui/base/UiUtil.h"
#include "ui/dialogs/AbstractDialog.h"
#include "ui/effects/Gauge.h"

namespace vesper {

void HeaderStatus::refresh() {
    PlayData& player = playData();
    UiUtil::showNumber(*_tarotText, player.tarotCount());
    UiUtil::showNumber(*_moneyText, player.money());
    _countdown.set(player.restNextMotivationHealTimeSecs());
    refreshMotivation(player.motivation(), player.maxMotivation());
}

void HeaderStatus::refreshMotivation(std::uint32_t value, std::uint32_t max) {
    _motivationText.set(value, max);
    _motivationGauge->setValue(MathUtil::calcRatio(0U, max, value));
}

void HeaderStatus::onClickTarot() {
    // A tap that doesn't get the shared lock is dropped.
    if (!FrameExclusion::getSharedLock()) return;
    UiUtil::openChosenDialog(*this, *sceneUiRoot(), R::Dialog::MyTarotListDialog);
}

void HeaderStatus::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("tarotButton", _tarotButton);
    f("tarotText", _tarotText);
    f("moneyText", _moneyText);
    // Called directly instead of through f with a name, so the countdown's fields sit among this
    // component's own.
    _countdown.fields(f);
    f("motivationText", _motivationText);
    f("motivationGauge", _motivationGauge);
}

void HeaderStatus::onWake() {
    _tarotButton->onClick().add(this, &HeaderStatus::onClickTarot);
    refresh();
    // Follows refresh, so that it acts on the gauge value just set.
    _motivationGauge->finish();
}

}  // namespace vesper
