#pragma once

#include "engine/platform/Analytics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/desktop/CurlHttp.h"
#include "engine/platform/desktop/FilePreferences.h"
#include "engine/platform/testing/TemporaryFolder.h"
#include "engine/platform/testing/TestAds.h"
#include "engine/platform/testing/TestDevice.h"
#include "engine/platform/testing/TestFiles.h"

namespace vesper {

/// Writes down the events it is sent.
struct TestAnalytics final : Analytics {
    struct Sent {
        std::string name;
        AnalyticsParameters parameters;
    };

    AnalyticsResult result = AnalyticsResult::Ok;
    std::vector<Sent> events;

    AnalyticsResult send(const std::string& name, const AnalyticsParameters& parameters) override {
        events.push_back({name, parameters});
        return result;
    }
};

/// The platform of tests and playtests: no window, real files and real requests, and a phone that does as it is told.
class TestPlatform final : public Platform {
public:
    /// On a temporary folder of its own.
    TestPlatform();
    /// On a folder that outlives it. A second platform on the same folder is the game started again.
    explicit TestPlatform(const std::string& dataFolder);

    const std::string& dataFolder() const { return _dataFolder; }

    Settings& settings() { return _settings; }
    const Settings& settings() const override { return _settings; }
    TestFiles& files() override { return _files; }
    FilePreferences& preferences() override { return _preferences; }
    CurlHttp& http() override { return _http; }
    TestDevice& device() override { return _device; }
    TestPlacementAds& placementAds() override { return _placementAds; }
    TestPluginAds& pluginAds() override { return _pluginAds; }
    TestAnalytics& analytics() override { return _analytics; }

    /// Also waits for the requests under way, so that each takes one frame of virtual time however slow the server.
    void update() override;

    /// Off, requests go on across frames as they do on the desktop.
    void setWaitsForRequests(bool waits) { _waitsForRequests = waits; }

private:
    std::unique_ptr<TemporaryFolder> _temporaryFolder;
    std::string _dataFolder;
    Settings _settings{.assetsFolder = {}, .newsUrl = {}, .version = "test", .verbose = false};
    TestFiles _files{AppFolders::under(_dataFolder)};
    FilePreferences _preferences{_files};
    CurlHttp _http;
    TestDevice _device;
    TestPlacementAds _placementAds;
    TestPluginAds _pluginAds;
    TestAnalytics _analytics;
    bool _waitsForRequests = true;
};

}  // namespace vesper
