/*
 * Blocks and releases input for the whole application, by pairing the scene manager's overlay with
 * a back-key handler. Links run behind a block of fixed length. A rewarded video holds the block
 * until its routine ends, and a local object in that routine releases it.
 */
#include "app/scenes/SceneExtension.h"

#include "app/App.h"
#include "app/scenes/AbstractGameScene.h"
#include "app/scenes/GameSceneManager.h"
#include "app/services/AdsManager.h"
#include "assets/locale/LocaleData.h"
#include "assets/sound/SoundManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "ui/base/UIRoot.h"

namespace vesper::SceneExtension {
namespace {

/// Long enough for the screen and the sound to fade before the video covers them.
constexpr float videoDelay = 0.5f;

void setInputEnabled(bool enabled) {
    GameSceneManager::instance()->setInteractable(enabled);
    setBackBlocking(!enabled);
}

void setInputEnabledWithFade(bool enabled) {
    setInputEnabled(enabled);
    // Must follow `setInputEnabled`, which starts the overlay's own fade; this one then takes it
    // to black. On release no colour is needed, as the overlay simply fades out.
    if (!enabled) GameSceneManager::instance()->fade(Color::black());
    SoundManager::instance()->setMute(!enabled, muteFadeDuration);
}

/// Releases input when the reward routine ends, even by an exception or with its scene.
class VideoBlock {
public:
    VideoBlock() = default;
    // A copy would release the block a second time.
    VideoBlock(const VideoBlock&) = delete;
    VideoBlock& operator=(const VideoBlock&) = delete;

    ~VideoBlock() {
        AdsManager::ResetRewardedAdReceivedCount();
        // While the game shuts down the managers may already be gone, and there is nothing left to
        // release.
        const bool isQuitting = !GameSceneManager::instance() || !SoundManager::instance();
        if (!isQuitting) setInputEnabledWithFade(true);
    }
};

}  // namespace

void blockingAction(AbstractScene& scene, std::function<void()> action) {
    // A scene that takes no taps drops the action before anything is blocked, so no release is
    // owed.
    if (!action || !scene.interactable()) return;

    setInputEnabled(false);
    AbstractBehaviour::delayedAction(std::move(action), actionDelay);
    // On its own, so that an action that throws does not leave the game blocked.
    AbstractBehaviour::delayedAction([] { setInputEnabled(true); }, actionDelay);
}

void openUrl(AbstractScene& scene, const std::string& url) {
    // The lambda holds its own copy of the address, as it runs half a second after this call.
    if (!url.empty()) blockingAction(scene, [url] { platform().device().openUrl(url); });
}

void setInteractable(AbstractScene& /*scene*/, bool interactable) {
    setInputEnabled(interactable);
}

void setInteractableWithFade(AbstractScene& /*scene*/, bool interactable) {
    setInputEnabledWithFade(interactable);
}

void setBackBlocking(bool block) {
    if (block) {
        App::addBackKeyAction(&onBackForBlocking);
    } else {
        App::removeBackKeyAction(&onBackForBlocking);
    }
}

bool onBackForBlocking() {
    AbstractGameScene::showInvalidOperationNotice();
    // False keeps the handler registered, so the back key stays blocked until
    // `setBackBlocking(false)`.
    return false;
}

void showRewardedAd(AbstractScene& scene, RewardCallback callback) {
    // Refused while an earlier video is still running. Input is blocked only after a successful
    // start, which leaves the error dialog open to taps.
    if (!AdsManager::IsEndRewardedAd() || !AdsManager::ShowRewardedAd(videoDelay)) {
        showAdsErrorDialog(scene);
        return;
    }
    setInteractableWithFade(scene, false);
    scene.startRoutine(checkRewardedAd(&scene, std::move(callback)));
}

Routine checkRewardedAd(Ref<AbstractScene> /*scene*/, RewardCallback callback) {
    const VideoBlock block;
    co_yield WaitUntil{AdsManager::IsEndRewardedAd};
    co_yield nextFrame;
    // The count is read while `block` is alive, because its destructor resets it. Waiting for the
    // callback's routine keeps input blocked until that is done.
    if (callback) co_yield callback(AdsManager::GetRewardedAdReceivedCount());
    co_yield nextFrame;
}

Ref<CommonSimpleDialog> showAdsErrorDialog(AbstractScene& scene) {
    const auto texts = LocaleData::current()[LocaleCategory::Service];
    const std::string title = texts.getTextOrEmpty("ads/error/title");
    const std::string message = texts.getTextOrEmpty("ads/error/message");
    return scene.uiRoot()->showInformation(title, message);
}

}  // namespace vesper::SceneExtension
