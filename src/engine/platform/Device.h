#pragma once

#include "engine/platform/Java.h"
#include "engine/platform/LanguageType.h"

#include <string>

namespace vesper {

struct ScreenSize {
    int width = 750;
    int height = 1334;

    bool operator==(const ScreenSize&) const = default;
};

/// The bytes that the process holds in main memory.
struct MemoryUse {
    /// What it has allocated.
    std::size_t heap = 0;
    /// Its code and libraries, and the files that it has mapped.
    std::size_t mapped = 0;
};

/// The downloader of a package's expansion files.
class ExpansionFiles {
public:
    virtual ~ExpansionFiles() = default;

    /// Empty when there is none.
    virtual std::string folder() const = 0;
    /// The file's path under `folder`, or empty when it is absent.
    virtual std::string mainFile(const std::string& folder) const = 0;
    virtual std::string patchFile(const std::string& folder) const = 0;
    virtual void fetch() = 0;
};

/// The phone: what it says about itself, its screen, and the things it shows on the game's behalf.
class Device {
public:
    virtual ~Device() = default;

    /// Every form stands in for the same phone.
    std::string platformName() const { return "Android"; }
    std::string packageName() const { return "jp.quorvalin.vesperlock"; }
    int targetSdkLevel() const { return 28; }
    virtual int sdkLevel() const { return targetSdkLevel(); }

    /// Throws `JavaError` when there is none.
    virtual JavaRef findJavaClass(const std::string& name) { return findStandInJavaClass(*this, name); }

    virtual LanguageType language() const = 0;
    /// Cheap enough to ask every frame.
    virtual MemoryUse memoryUse() const = 0;
    virtual bool isNetworkReachable() const = 0;

    /// The pixels that the game draws on. It may change between frames.
    virtual ScreenSize screenSize() const = 0;
    /// A wish: a window keeps the size that its user gave it.
    virtual void setResolution(ScreenSize size, bool fullScreen, int refreshRate) = 0;
    /// Whether showing a frame waits for the display.
    virtual void setVSync(bool enabled) = 0;
    virtual bool isSplashFinished() const = 0;

    virtual void showToast(const std::string& text, bool isLong) = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void share(const std::string& text, const std::string& link, const std::string& imagePath) = 0;
    virtual void copyToClipboard(const std::string& text) = 0;

    /// Where the application's content is read from. It ends in ".obb" when that is the main expansion file.
    virtual std::string dataPath() const = 0;
    virtual ExpansionFiles& expansionFiles() = 0;
};

}  // namespace vesper
