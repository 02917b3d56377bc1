/*
 * Collects the object names that playtest scripts wait for or tap, and requires every value of
 * R::Dialog to be among them, so a new dialog fails here until some script opens it.
 */
#include "assets/ResourceKeys.h"
#include "engine/core/Enum.h"
#include "playtest/Script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace vesper {
namespace {

namespace fs = std::filesystem;

/// The objects that some passing playtest cannot get past without having on the screen, and their named ancestors.
std::set<std::string> namesSeenInPlaytests() {
    std::set<std::string> names;
    for (const fs::path& file : fs::recursive_directory_iterator(PLAYTEST_FOLDER)) {
        // Only the directly enclosing folder is compared, so scripts in deeper folders below
        // "wrong" or "steps" would count.
        const fs::path folder = file.parent_path().filename();
        if (file.extension() != ".play" || folder == "wrong" || folder == "steps") continue;
        for (const ScriptLine& line : readScript(file)) {
            if (line.command != "await" && line.command != "tap") continue;
            // Iterating a path yields its parts: "Dialog/Yes" adds both "Dialog" and "Yes".
            for (const fs::path& name : fs::path(line.word(0).text)) names.insert(name.string());
        }
    }
    return names;
}

TEST(Playtests, OpenEveryDialog) {
    const std::set<std::string> seen = namesSeenInPlaytests();
    for (const R::Dialog key : enumValues<R::Dialog>()) {
        EXPECT_TRUE(seen.contains(std::string(enumName(key)))) << "no playtest awaits or taps " << enumName(key);
    }
}

}  // namespace
}  // namespace vesper
