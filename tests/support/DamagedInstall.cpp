#include "support/DamagedInstall.h"

#include <filesystem>
#include <fstream>

namespace vesper {

DamagedInstall::DamagedInstall(const std::string& assetsFolder, const std::string& bundle) {
    namespace fs = std::filesystem;
    fs::copy(assetsFolder, folder(), fs::copy_options::recursive | fs::copy_options::create_symlinks);

    const fs::path damaged = fs::path(folder()) / "AssetBundles" / bundle;
    if (!fs::remove(damaged)) throw std::invalid_argument("there is no bundle named " + bundle);
    std::ofstream(damaged) << "rubbish";
}

}  // namespace vesper
