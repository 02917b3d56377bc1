#pragma once

#include "engine/platform/Platform.h"
#include "engine/platform/desktop/CurlHttp.h"
#include "engine/platform/desktop/DesktopAds.h"
#include "engine/platform/desktop/DesktopDevice.h"
#include "engine/platform/desktop/DesktopFiles.h"
#include "engine/platform/desktop/FileAnalytics.h"
#include "engine/platform/desktop/FilePreferences.h"
#include "engine/platform/desktop/FolderLock.h"

namespace vesper {

/// The platform that players get. It needs no window itself; `DesktopLoop` puts it on the screen.
class DesktopPlatform final : public Platform {
public:
    /// Throws `FileError` when the folders cannot be written to or another copy of the game is using them.
    DesktopPlatform(Settings settings, AppFolders folders);

    const Settings& settings() const override { return _settings; }
    Files& files() override { return _files; }
    Preferences& preferences() override { return _preferences; }
    Http& http() override { return _http; }
    DesktopDevice& device() override { return _device; }
    PlaceholderVideo& placementAds() override { return _video; }
    PluginAds& pluginAds() override { return _pluginAds; }
    Analytics& analytics() override { return _analytics; }

    void update() override;

private:
    Settings _settings;
    DesktopFiles _files;
    FolderLock _lock{_files};
    FilePreferences _preferences{_files};
    FileAnalytics _analytics{_files};
    CurlHttp _http;
    DesktopDevice _device{_settings.assetsFolder};
    PlaceholderVideo _video;
    EmptyPluginAds _pluginAds;
};

}  // namespace vesper
