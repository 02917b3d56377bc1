#include "app/services/AndroidUtil.h"

#include "app/AbstractBehaviour.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"

#include <fmt/core.h>

namespace vesper {

namespace {

constexpr const char* appUrl = "market://details?id={0}";
constexpr const char* reviewUrl = appUrl;

struct LastToast {
    std::string text;
    double time = 0;
};

}  // namespace

int AndroidUtil::apiLevel() {
    return platform().device().sdkLevel();
}

int AndroidUtil::targetSdkVersion() {
    return platform().device().targetSdkLevel();
}

std::string AndroidUtil::packageName() {
    return platform().device().packageName();
}

void AndroidUtil::runOnUiThread(std::function<void()> action) {
    AbstractBehaviour::delayedAction(std::move(action));
}

void AndroidUtil::showToast(const std::string& text, bool isLong) {
    LastToast& last = engine().get<LastToast>();
    const double now = engine().clock().unscaledTime();
    if (text.empty() || (text == last.text && now < last.time + toastInterval)) return;

    last = {text, now};
    platform().device().showToast(text, isLong);
}

void StoreUtil::openStore(const std::string& id) {
    platform().device().openUrl(fmt::format(appUrl, id));
}

void StoreUtil::openReview(const std::string& id) {
    platform().device().openUrl(fmt::format(reviewUrl, id));
}

void StoreUtil::requestReview(const std::string& id) {
    openReview(id);
}

}  // namespace vesper
