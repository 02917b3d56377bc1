#pragma once

#include <functional>
#include <string>

namespace vesper {

/// The game's gateway to the phone. The Java side is the business of the platform's `Device`.
namespace AndroidUtil {

/// Unscaled seconds during which the same toast is not shown again.
constexpr double toastInterval = 2.0;

int apiLevel();
int targetSdkVersion();
std::string packageName();

/// Runs the action later, outside the caller's frame.
void runOnUiThread(std::function<void()> action);

void showToast(const std::string& text, bool isLong = false);

}  // namespace AndroidUtil

/// Opens the store's page of the application with the package name `id`.
namespace StoreUtil {

void openStore(const std::string& id);
void openReview(const std::string& id);
void requestReview(const std::string& id);

}  // namespace StoreUtil

}  // namespace vesper
