#pragma once

#include <string>

namespace vesper {

class Analytics;
class Device;
class Files;
class Http;
class PlacementAds;
class PluginAds;
class Preferences;

/// What was decided before the game started: by the build, and on the command line.
struct Settings {
    std::string assetsFolder;
    /// The root of the news documents (http, https or file). It ends in a slash.
    std::string newsUrl;
    std::string version;
    /// Keeps the log on.
    bool verbose = false;
};

/// Everything the game asks of the machine it runs on. Each service is an interface with a desktop form
/// (`DesktopPlatform`) and a test form (`TestPlatform`). All of them belong to the main thread.
class Platform {
public:
    virtual ~Platform() = default;

    virtual const Settings& settings() const = 0;
    virtual Files& files() = 0;
    virtual Preferences& preferences() = 0;
    virtual Http& http() = 0;
    virtual Device& device() = 0;
    virtual PlacementAds& placementAds() = 0;
    virtual PluginAds& pluginAds() = 0;
    virtual Analytics& analytics() = 0;

    /// Advances requests and delivers the ad networks' callbacks. The engine calls it before each frame.
    virtual void update() = 0;
};

/// The platform of the running engine.
Platform& platform();

}  // namespace vesper
