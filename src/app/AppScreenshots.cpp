/*
 * Captures areas of the screen and optionally writes them as PNG files. The overloads work out a
 * rectangle and a path and end in the `Rect` form of `captureScreenshot`, which starts `coCapture`
 * on `App`. The rectangle is fixed when the call is made but the picture is taken at the end of
 * the frame, so a widget that moves in between is not followed.
 */
#include "app/App.h"
#include "app/util/StringExtension.h"
#include "app/util/TimeUtil.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Canvas.h"

namespace vesper {

namespace {

constexpr const char* screenshotRoot = "Screenshots/";
constexpr std::string_view screenshotExtension = ".png";

Rect wholeScreen() {
    return Rect::fromCorners(Vec2(0), engine().screenSize());
}

std::string timeStampedPath() {
    const DateTime now = TimeUtil::getNow();
    return fmt::format("{}{:04}-{:02}-{:02}_{:02}-{:02}-{:02}", screenshotRoot, now.year, now.month, now.day, now.hour,
                       now.minute, now.second);
}

std::string withExtension(const std::string& path) {
    const std::string lower = StringExtension::ToLowerInvariant(path);
    // The ending is compared in lower case but the path keeps its own: "a.PNG" stays, "a" becomes
    // "a.png".
    return lower.ends_with(screenshotExtension) ? path : path + std::string(screenshotExtension);
}

/// Gives the full path.
std::string write(const Texture& texture, const std::string& path) {
    const std::optional<std::string> root = platform().files().directory(AppDirectory::ExternalFiles);
    // `coCapture` catches this, so the callback still gets the picture, with an empty path.
    if (!root) throw FileError("there is no external storage");
    const std::string fullPath = *root + "/" + withExtension(path);
    platform().files().write(fullPath, texture.encodePng());
    return fullPath;
}

Routine coCapture(Rect rect, App::CaptureCallback callback, std::string path) {
    co_yield endOfFrame;

    AssetPtr<Texture> texture;
    std::string written;
    // `written` is set only after the file is written, and `texture` keeps the picture if just the
    // writing fails.
    try {
        texture = engine().get<Renderer>().capture(rect);
        if (texture && !path.empty()) written = write(*texture, path);
    } catch (const std::exception& error) {
        logError("Failed to capture the screen: {}", error.what());
    }
    // Outside the `try`, so an exception from the callback is not logged as a failed capture.
    if (callback) callback(texture, written);
}

}  // namespace

void App::captureScreenshot(const Rect& rect, CaptureCallback callback, std::string path) {
    // When `App` has no instance, nothing is captured and the callback is not called.
    start(coCapture(rect, std::move(callback), std::move(path)));
}

void App::captureScreenshot(CaptureCallback callback, std::string path) {
    captureScreenshot(wholeScreen(), std::move(callback), std::move(path));
}

void App::captureScreenshot(const Object& root, int offset, CaptureCallback callback, std::string path) {
    captureScreenshot(calcScreenRect(root, offset), std::move(callback), std::move(path));
}

void App::saveScreenshot() {
    saveScreenshot(wholeScreen());
}

void App::saveScreenshot(const Rect& rect) {
    captureScreenshot(rect, nullptr, timeStampedPath());
}

void App::saveScreenshot(const Object& root, int offset) {
    saveScreenshot(calcScreenRect(root, offset));
}

Rect App::calcScreenRect(const Object& root, int offset) {
    const Rect exact = screenRectOf(root);
    const auto margin = static_cast<float>(offset);
    // Position and size are rounded separately, and the size takes the margin twice, once for each
    // side: x 10.4 and width 99.6 with offset 5 give 5 and 110. The result is not clipped to the
    // screen.
    return {std::nearbyint(exact.x) - margin, std::nearbyint(exact.y) - margin,
            std::nearbyint(exact.width) + 2 * margin, std::nearbyint(exact.height) + 2 * margin};
}

}  // namespace vesper
