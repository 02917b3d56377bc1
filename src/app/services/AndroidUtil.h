#pragma once

#include "engine/platform/Java.h"

#include <concepts>
#include <functional>
#include <string>

namespace vesper {

/// The game's gateway to the phone's Java side. A call that fails there throws `JavaError`.
namespace AndroidUtil {

using JavaAction = std::function<void(const JavaRef&)>;

/// Unscaled seconds during which the same toast is not shown again.
constexpr double toastInterval = 2.0;

int apiLevel();
int targetSdkVersion();
std::string packageName();

JavaRef playerClass();
JavaRef currentActivity();
JavaRef currentContext();
/// Asked for once, and kept.
JavaRef appContext();
JavaRef getClassObject(const std::string& className);
JavaRef cast(const JavaRef& value, const std::string& className);

/// Calls the action with the activity. A failure on the UI thread does not reach the caller.
void processActivity(const JavaAction& action, bool onUiThread);
auto processActivity(std::invocable<JavaRef> auto func) {
    return func(currentActivity());
}
void runOnUiThread(const JavaRunnable& action);
/// The action is given `appContext`.
void runOnUiThread(const JavaAction& action);

void showToast(const std::string& text, bool isLong = false);

}  // namespace AndroidUtil

/// Opens the store's page of the application with the package name `id`.
namespace StoreUtil {

void openStore(const std::string& id);
void openReview(const std::string& id);
void requestReview(const std::string& id);

}  // namespace StoreUtil

}  // namespace vesper
