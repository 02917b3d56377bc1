/*
 * Checks how an address splits into group and path at the colon, and how a group's root and a file
 * name, or a key, become an address. A missing group differs from an empty one: "Init" has none,
 * ":x" has an empty one.
 */
#include "assets/GameEnums.h"
#include "assets/R.h"
#include "assets/ResourceGroup.h"
#include "assets/UnitedPath.h"

#include <gtest/gtest.h>

namespace vesper {

namespace {

TEST(Address, OnlyAnAbsentGroupIsBuiltIn) {
    EXPECT_FALSE(UnitedPath::from("Init").group());
    EXPECT_EQ(UnitedPath::from(":x").group(), "");
    EXPECT_EQ(UnitedPath::from("commons:").path(), "");
    EXPECT_EQ(UnitedPath::from("a:b:c").path(), "b");
}

TEST(Address, FollowsTheRootAndTheFileName) {
    // The extension goes only from some names: "ab.wav" loses it, while the one-letter "a.wav"
    // keeps it. A file that has a colon itself ignores the root.
    const struct {
        const char *root, *file, *address;
    } cases[] = {
        {"Sounds/", "ab.wav", "Sounds/ab"},
        {"Sounds/", "a.wav", "Sounds/a.wav"},
        {"Data/", "locale:", "locale:"},
        {"commons:References/", "A.asset", "commons:Assets/AssetBundles/Commons/References/A.asset"},
        {"commons:References/", "dir/.hidden", "commons:dir/.hidden"},
        {"commons:References/", "a.b/c", "commons:a.b/c"},
    };
    for (const auto& c : cases) {
        R::Group group(c.root);
        group.Add(0, c.file);
        EXPECT_EQ(group[0], c.address);
    }
}

TEST(Address, OfAKeyComesFromItsGroup) {
    EXPECT_EQ(R::getPath(R::Dialog::PauseDialog), "commons:PauseDialog");
    EXPECT_EQ(R::getPath(R::SE::Common_Decide), "Sounds/SE/SE_select");
    EXPECT_FALSE(R::getPath(MagicType::Fire));
}

}  // namespace

}  // namespace vesper
