/*
 * Mirrors an assets folder with real directories and symbolic links to its files, then puts a file
 * of rubbish in place of one bundle.
 */
#include "support/DamagedInstall.h"

#include <filesystem>
#include <fstream>

namespace vesper {

DamagedInstall::DamagedInstall(const std::string& assetsFolder, const std::string& bundle) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assetsFolder)) {
        const fs::path mirrored = folder() / entry.path().lexically_relative(assetsFolder);
        if (entry.is_directory()) {
            fs::create_directory(mirrored);
        } else {
            fs::create_symlink(entry.path(), mirrored);
        }
    }

    const fs::path damaged = fs::path(folder()) / "AssetBundles" / bundle;
    // The link must go first, since writing through it would overwrite the real bundle.
    if (!fs::remove(damaged)) throw std::invalid_argument("there is no bundle named " + bundle);
    std::ofstream(damaged) << "rubbish";
}

}  // namespace vesper
