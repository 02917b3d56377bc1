/*
 * Reaches Android's Java API by way of the player class, whose static field holds the current
 * activity. The package name, the target SDK and the application context are all asked of that
 * activity. Work for the UI thread is posted through `processActivity`, while store pages are
 * opened as URLs by the device and need no Java call here.
 */
#include "app/services/AndroidUtil.h"

#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"

#include <fmt/core.h>

namespace vesper {

namespace {

constexpr const char* appUrl = "market://details?id={0}";
// The same address as `appUrl`, so all three functions of `StoreUtil` open the same page.
constexpr const char* reviewUrl = appUrl;

struct LastToast {
    std::string text;
    double time = 0;
};

struct AppContext {
    JavaRef context;
};

JavaRef findClass(const std::string& name) {
    return platform().device().findJavaClass(name);
}

}  // namespace

int AndroidUtil::apiLevel() {
    // `VERSION` is nested in `Build`, and Java's class lookup wants a dollar sign between the two
    // names.
    return findClass("android.os.Build$VERSION")->get<int>("SDK_INT");
}

int AndroidUtil::targetSdkVersion() {
    return currentActivity()->call<JavaRef>("getApplicationInfo")->get<int>("targetSdkVersion");
}

std::string AndroidUtil::packageName() {
    return currentActivity()->call<std::string>("getPackageName");
}

JavaRef AndroidUtil::playerClass() {
    return findClass(javaPlayerClass);
}

JavaRef AndroidUtil::currentActivity() {
    return playerClass()->get<JavaRef>("currentActivity");
}

JavaRef AndroidUtil::currentContext() {
    return cast(currentActivity(), "android.content.Context");
}

JavaRef AndroidUtil::appContext() {
    // A reference, so the assignment below fills the engine's copy. Android keeps the application
    // context for the whole process, whereas activities come and go and are asked for each time.
    JavaRef& context = engine().get<AppContext>().context;
    if (!context) context = currentActivity()->call<JavaRef>("getApplicationContext");
    return context;
}

JavaRef AndroidUtil::getClassObject(const std::string& className) {
    return findClass("java.lang.Class")->call<JavaRef>("forName", {className});
}

JavaRef AndroidUtil::cast(const JavaRef& value, const std::string& className) {
    // Java's `Class.cast` checks the type and returns the same object; a mismatch throws.
    return getClassObject(className)->call<JavaRef>("cast", {value});
}

void AndroidUtil::processActivity(const JavaAction& action, bool onUiThread) {
    const JavaRef activity = currentActivity();
    if (!onUiThread) return action(activity);
    // The runnable may run after this function has returned, so it holds its own copies of the
    // action and the activity.
    activity->call("runOnUiThread", {JavaRunnable([action, activity] { action(activity); })});
}

void AndroidUtil::runOnUiThread(const JavaRunnable& action) {
    if (action) processActivity([action](const JavaRef& /*activity*/) { action(); }, true);
}

void AndroidUtil::runOnUiThread(const JavaAction& action) {
    // The context is fetched on the calling thread, so a failure to get it still reaches the
    // caller.
    if (action) runOnUiThread([action, context = appContext()] { action(context); });
}

void AndroidUtil::showToast(const std::string& text, bool isLong) {
    LastToast& last = engine().get<LastToast>();
    const double now = engine().clock().unscaledTime();
    // A text shown at 10.0 is refused until 12.0, while a different text shows at once. A refused
    // repeat does not extend the interval, because `last` is updated only below.
    if (text.empty() || (text == last.text && now < last.time + toastInterval)) return;

    last = {text, now};
    const auto show = [text, isLong](const JavaRef& activity) {
        findClass("android.widget.Toast")->call<JavaRef>("makeText", {activity, text, isLong ? 1 : 0})->call("show");
    };
    processActivity(show, true);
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
