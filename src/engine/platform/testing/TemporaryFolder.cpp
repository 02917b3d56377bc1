/*
 * Creates a uniquely named folder for tests and deletes it with its owner.
 */
#include "engine/platform/testing/TemporaryFolder.h"

#include "engine/platform/Files.h"

#include <cstdlib>
#include <filesystem>

namespace vesper {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "vesperlock-XXXXXX") {
    // Overwrites the X's within _path, so path() gives the folder's real name.
    if (!::mkdtemp(_path.data())) throw FileError("Cannot create a temporary folder at " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace vesper
