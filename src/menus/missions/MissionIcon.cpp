#include "menus/missions/MissionIcon.h"

#include "assets/R.h"
#include "assets/references/SpriteReferenceTable.h"
#include "data/runtime/DataManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace vesper {

void MissionIcon::Icons::apply(const MissionData& mission) const {
    present->setEnabled(false);
    money->setEnabled(mission.rewardType() == MissionRewardType::Money);
    if (mission.rewardType() == MissionRewardType::Present) applyPresent(mission.presentKey());
}

void MissionIcon::Icons::applyPresent(std::string_view key) const {
    const PresentData* data = dataManager().presents().find(key);
    const auto pictures = R::load<SpriteReferenceTable>(R::Reference::PresentSprite);
    const AssetPtr<Sprite> sprite = data ? pictures->get(data->master().sprite) : nullptr;
    present->setSprite(sprite);
    present->setEnabled(sprite != nullptr);
}

void MissionIcon::Icons::fields(Fields& f) {
    f("present", present);
    f("money", money);
}

void MissionIcon::setup(const MissionData& mission) {
    _data = &mission;
    _amount->setText(std::to_string(mission.rewardCount()));
    _icons.apply(mission);
}

void MissionIcon::applyComplete() {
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
