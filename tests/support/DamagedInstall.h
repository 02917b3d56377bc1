#pragma once

#include "engine/platform/testing/TemporaryFolder.h"

#include <string>

namespace vesper {

/// A view of a baked assets folder in which one bundle file holds rubbish.
class DamagedInstall {
public:
    DamagedInstall(const std::string& assetsFolder, const std::string& bundle);

    std::string folder() const { return _folder.path(); }

private:
    TemporaryFolder _folder;
};

}  // namespace vesper
