/*
 * Draws a mission's reward as a picture and a number. `setup` keeps the mission's address, so the
 * mission must outlive the icon's use of it. The clear mark stays off until `applyComplete` asks
 * that mission whether it is completed.
 */
#include "menus/missions/MissionIcon.h"

#include "assets/R.h"
#include "data/runtime/DataManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/base/UiUtil.h"

namespace vesper {

void MissionIcon::Icons::apply(const MissionData& mission) const {
    // A reward that is neither money nor a present leaves both pictures disabled.
    present->setEnabled(false);
    money->setEnabled(mission.rewardType() == MissionRewardType::Money);
    if (mission.rewardType() == MissionRewardType::Present) applyPresent(mission.presentKey());
}

void MissionIcon::Icons::applyPresent(std::string_view key) const {
    const PresentData* data = dataManager().presents().find(key);
    // An unknown key passes an empty sprite name.
    UiUtil::showSprite(*present, R::Reference::PresentSprite, data ? data->master().sprite : "");
}

void MissionIcon::Icons::fields(Fields& f) {
    f("present", present);
    f("money", money);
}

void MissionIcon::setup(const MissionData& mission) {
    _data = &mission;
    UiUtil::showNumber(*_amount, mission.rewardCount());
    _icons.apply(mission);
}

void MissionIcon::applyComplete() {
    // Before `setup` there is no mission, and the mark is hidden.
    showClearImage(_data && _data->completed());
}

void MissionIcon::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("icons", _icons);
    f("amount", _amount);
    f("clearImage", _clearImage);
}

void MissionIcon::onWake() {
    AbstractUIComponent::onWake();
    showClearImage(false);
}

void MissionIcon::showClearImage(bool shown) {
    _clearImage->setEnabled(shown);
}

}  // namespace vesper
