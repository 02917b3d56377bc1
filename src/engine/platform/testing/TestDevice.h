/*
 * Plays the phone for the engine's tests. A test sets the public fields to decide what the device
 * answers, runs the engine, then reads the lists to see what was shown, opened or shared, in
 * order. The few setters write to the same fields that the getters read, so a change shows at
 * once.
 */
#pragma once

#include "engine/platform/Device.h"

#include <vector>

namespace vesper {

/// A downloader whose answers a test sets.
struct TestExpansionFiles final : ExpansionFiles {
    std::string folderPath;
    bool hasMain = false;
    bool hasPatch = false;
    // Fetching is only counted: no file appears until the test sets hasMain or hasPatch itself.
    int fetchCount = 0;

    std::string folder() const override { return folderPath; }
    // Built from the folder passed in, not from folderPath; an empty path means that there is no
    // such file.
    std::string mainFile(const std::string& folder) const override { return hasMain ? folder + "/main.obb" : ""; }
    std::string patchFile(const std::string& folder) const override { return hasPatch ? folder + "/patch.obb" : ""; }
    void fetch() override { ++fetchCount; }
};

/// A phone whose answers a test sets, and which writes down what it was asked to show.
struct TestDevice final : Device {
    struct Toast {
        std::string text;
        bool isLong = false;
    };
    struct Share {
        std::string text;
        std::string link;
        std::string imagePath;
    };

    LanguageType systemLanguage = LanguageType::English;
    int sdk = targetSdkLevel();
    bool networkReachable = true;
    bool splashFinished = true;
    ScreenSize screen;
    bool vSync = true;
    MemoryUse memory;
    std::string contentPath;
    TestExpansionFiles expansion;

    std::vector<Toast> toasts;
    std::vector<std::string> openedUrls;
    std::vector<Share> shares;
    // Holds the latest copy only, unlike the lists above, which keep growing.
    std::string clipboard;

    int sdkLevel() const override { return sdk; }
    LanguageType language() const override { return systemLanguage; }
    MemoryUse memoryUse() const override { return memory; }
    bool isNetworkReachable() const override { return networkReachable; }
    ScreenSize screenSize() const override { return screen; }
    // The new size is what screenSize answers from then on; the other two arguments leave no
    // trace.
    void setResolution(ScreenSize size, bool /*fullScreen*/, int /*refreshRate*/) override { screen = size; }
    void setVSync(bool enabled) override { vSync = enabled; }
    bool isSplashFinished() const override { return splashFinished; }
    void showToast(const std::string& text, bool isLong) override { toasts.push_back({text, isLong}); }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void share(const std::string& text, const std::string& link, const std::string& imagePath) override {
        shares.push_back({text, link, imagePath});
    }
    void copyToClipboard(const std::string& text) override { clipboard = text; }
    // Empty until a test sets contentPath.
    std::string dataPath() const override { return contentPath; }
    // The same object each time, so a test can change expansion while the engine holds the
    // reference.
    ExpansionFiles& expansionFiles() override { return expansion; }
};

}  // namespace vesper
