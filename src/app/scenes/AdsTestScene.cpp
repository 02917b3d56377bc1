/*
 * Starts a rewarded video on a click and writes the outcome to a text. `_isShowing` links the two
 * halves: a click sets it when a video starts, and the update clears it after the video has ended.
 */
#include "app/scenes/AdsTestScene.h"

#include "app/services/AdsManager.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace vesper {

void AdsTestScene::fields(Fields& f) {
    Component::fields(f);
    f("button", _button);
    f("text", _text);
}

void AdsTestScene::onStart() {
    _button->onClick().add(this, &AdsTestScene::onClick);
    _button->setInteractable(true);
}

void AdsTestScene::onUpdate() {
    if (!_isShowing || !AdsManager::IsEndRewardedAd()) return;

    note("End Show RewardedAd");
    note(fmt::format("Get Reward Count = {}", AdsManager::GetRewardedAdReceivedCount()));
    // The count is noted first, because the reset discards it.
    AdsManager::ResetRewardedAdReceivedCount();
    _isShowing = false;
}

void AdsTestScene::onClick() {
    logInfo("OnClick");
    if (_isShowing) return;

    // A failed start leaves the flag false, so the next click tries again.
    _isShowing = AdsManager::ShowRewardedAd(0);
    note(_isShowing ? "Start Showing RewardedAd" : "failed Showing RewardedAd");
}

void AdsTestScene::note(const std::string& line) {
    _text->setText(line + "\n" + _text->text());
}

}  // namespace vesper
