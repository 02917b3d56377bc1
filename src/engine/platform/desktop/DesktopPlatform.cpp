/*
 * Sets up the desktop services and passes each update on to HTTP, device and video.
 */
#include "engine/platform/desktop/DesktopPlatform.h"

namespace vesper {

DesktopPlatform::DesktopPlatform(Settings settings, AppFolders folders)
    : _settings(std::move(settings)), _files(std::move(folders)) {}

void DesktopPlatform::update() {
    _http.update();
    _device.update();
    _video.update();
}

}  // namespace vesper
