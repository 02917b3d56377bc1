/*
 * Moves requests and ads on by one frame, requests first.
 */
#include "engine/platform/testing/TestPlatform.h"

namespace vesper {

TestPlatform::TestPlatform()
    : _temporaryFolder(std::make_unique<TemporaryFolder>()), _dataFolder(_temporaryFolder->path()) {}

TestPlatform::TestPlatform(const std::string& dataFolder) : _dataFolder(dataFolder) {}

void TestPlatform::update() {
    _http.update();
    // Checks again after each round, so requests started by an answer are waited for as well.
    while (_waitsForRequests && _http.busy()) {
        _http.waitForActivity(50);
        _http.update();
    }
    _placementAds.update();
    _pluginAds.update();
}

}  // namespace vesper
