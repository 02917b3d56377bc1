#pragma once

#include "engine/platform/Device.h"
#include "engine/platform/desktop/FileDescriptor.h"

#include <chrono>
#include <vector>

namespace vesper {

/// The desktop standing in for a phone. It has no splash screen and no expansion files, and counts as always online.
/// Links and shared pictures go to the desktop's opener. The window tells it the screen size and draws its toast.
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(std::string assetsFolder);

    LanguageType language() const override { return _language; }
    MemoryUse memoryUse() const override;
    bool isNetworkReachable() const override { return true; }
    ScreenSize screenSize() const override { return _screenSize; }
    void setResolution(ScreenSize /*size*/, bool /*fullScreen*/, int /*refreshRate*/) override {}
    void setVSync(bool enabled) override { _vSync = enabled; }
    bool isSplashFinished() const override { return true; }
    void showToast(const std::string& text, bool isLong) override;
    void openUrl(const std::string& url) override { open(url); }
    void share(const std::string& text, const std::string& link, const std::string& imagePath) override;
    void copyToClipboard(const std::string& text) override;
    std::string dataPath() const override { return _assetsFolder; }
    ExpansionFiles& expansionFiles() override { return _expansionFiles; }

    void setScreenSize(ScreenSize size) { _screenSize = size; }
    bool vSync() const { return _vSync; }
    /// The toast now showing, or an empty text.
    const std::string& toast() const { return _toast; }

    /// Ends the toast when its time is up, and reports openers that have failed.
    void update();

private:
    struct NoExpansionFiles final : ExpansionFiles {
        std::string folder() const override { return {}; }
        std::string mainFile(const std::string& /*folder*/) const override { return {}; }
        std::string patchFile(const std::string& /*folder*/) const override { return {}; }
        void fetch() override {}
    };
    struct Opener {
        int process;
        std::string target;
    };

    void open(std::string target);
    void reportUnopened(const std::string& target);

    std::string _assetsFolder;
    LanguageType _language;
    FileDescriptor _memoryStatus;
    ScreenSize _screenSize;
    bool _vSync = false;
    NoExpansionFiles _expansionFiles;
    std::string _toast;
    std::chrono::steady_clock::time_point _toastEnd;
    std::vector<Opener> _openers;
};

}  // namespace vesper
