#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace vesper {

class AbstractScene;
class CommonSimpleDialog;

/// What screens do with the application-wide input block: links, and rewarded videos.
namespace SceneExtension {

/// Seconds between the input block and the action of `blockingAction`.
constexpr float actionDelay = 0.5f;
constexpr float muteFadeDuration = 0.5f;

/// Is given the number of rewards, and may return a routine that runs before input is released.
using RewardCallback = std::function<Routine(int)>;

/// Runs the action behind a short input block. It is dropped when the scene takes no input.
void blockingAction(AbstractScene& scene, std::function<void()> action);
void openUrl(AbstractScene& scene, const std::string& url);

/// Blocks taps and the back key. Calls come in pairs.
void setInteractable(AbstractScene& scene, bool interactable);
/// Also fades the screen to black and the sound to silence, or back.
void setInteractableWithFade(AbstractScene& scene, bool interactable);
void setBackBlocking(bool block);
bool onBackForBlocking();

/// Shows a video, or the error dialog when there is none, in which case `callback` is not called.
void showRewardedAd(AbstractScene& scene, RewardCallback callback);
Routine checkRewardedAd(Ref<AbstractScene> scene, RewardCallback callback);
Ref<CommonSimpleDialog> showAdsErrorDialog(AbstractScene& scene);

}  // namespace SceneExtension

}  // namespace vesper
