/*
 * Taps through a debug menu of two levels and checks its title, its description and when it
 * closes. The fixture opens the dialog on a root group that holds a row without an action and a
 * group of cheats, and the tests then find rows by their names. The last test needs no dialog and
 * works on a group alone.
 */
#include "engine/widgets/Text.h"
#include "menus/debug/DebugMenuDialog.h"
#include "support/TitleTest.h"
#include "support/Widgets.h"

namespace vesper {
namespace {

class DebugMenu : public TitleTest {
protected:
    void SetUp() override {
        TitleTest::SetUp();
        const auto cheats = std::make_shared<DebugMenuItemGroupData>("Cheats");
        cheats->funcOnRefreshDescription() = [this] { return fmt::format("Used {}", uses); };
        // The result says whether the menu closes: the first use gives false and keeps it open,
        // the second gives true.
        cheats->add("Use", [this] { return ++uses == 2; });
        const auto tree = std::make_shared<DebugMenuItemGroupData>("Debug", "Everything", true);
        tree->add("Nothing", nullptr);
        tree->add(cheats);

        dialog = root().createDialog(R::load<DebugMenuDialog>("commons:DebugMenuDialog"));
        dialog->setup({tree});
        step(20);
    }

    std::string shown(std::string_view name) const { return dialog->object().find(name)->get<Text>()->text(); }

    void tap(const Object& object) {
        tapAt(centreOf(object));
        step(20);
    }

    void choose(std::string_view name) {
        for (const Ref<DebugMenuItemCell>& cell : dialog->object().getAllInChildren<DebugMenuItemCell>()) {
            // Returns at once, as the tap may replace the rows that this loop walks over. A
            // missing name fails the test, but FAIL leaves only this helper.
            if (cell->data()->name() == name) return tap(cell->object());
        }
        FAIL() << "No row " << name;
    }

    Ref<DebugMenuDialog> dialog;
    int uses = 0;
};

TEST_F(DebugMenu, BackClimbsTheTreeAndThenCloses) {
    choose("Cheats");
    EXPECT_EQ(shown("Title"), "Cheats");
    tap(*dialog->object().find("Back"));
    EXPECT_EQ(shown("Title"), "Debug");
    EXPECT_EQ(shown("Description"), "Everything");
    tap(*dialog->object().find("Back"));
    EXPECT_FALSE(dialog);
}

TEST_F(DebugMenu, AnActionSaysWhetherItClosesAndTheDescriptionIsLive) {
    choose("Nothing");
    ASSERT_TRUE(dialog);
    choose("Cheats");
    choose("Use");
    EXPECT_EQ(shown("Description"), "Used 1");
    choose("Use");
    EXPECT_FALSE(dialog);
}

// An item counts as temporary unless it is added with false, and so does a group added without a
// flag, so one of the three remains.
TEST(DebugMenuGroup, ClearingTemporaryItemsKeepsTheOthers) {
    DebugMenuItemGroupData group("Group");
    group.add("Temporary", nullptr);
    group.add("Lasting", nullptr, false);
    group.add(std::make_shared<DebugMenuItemGroupData>("Temporary group"));
    group.clearTemporary();
    ASSERT_EQ(group.count(), 1U);
    EXPECT_EQ((*group.begin())->name(), "Lasting");
}

}  // namespace
}  // namespace vesper
