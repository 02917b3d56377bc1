/*
 * Tests how likability changes reach the play data and how its rules are put into words. The first
 * suite gives the result dialog a change for two of three spirits, then checks the stored levels,
 * the dungeon's statistics and, once the rows have played, their texts. The second loads a few
 * rules with their messages and compares the rows of text made from them. Both look at rows in a
 * fixed order, so that order is part of what they check.
 */
#include "data/runtime/DataManager.h"
#include "data/save/DungeonPlayData.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "spirits/likability/LikabilityRequirementListCell.h"
#include "spirits/likability/LikabilityResultCell.h"
#include "spirits/likability/LikabilityResultDialog.h"
#include "support/DataTest.h"
#include "support/TitleTest.h"

namespace vesper {
namespace {

using enum MagicType;

std::string textAt(const Ref<Component>& row, std::string_view path) {
    return row->object().find(path)->get<Text>()->text();
}

using LikabilityAfterRun = TitleTest;

TEST_F(LikabilityAfterRun, MovesEverySpiritAndCountsOnlyGains) {
    for (const MagicType type : {Wind, Fire, Water}) playData().joinMagic(type)->setLikabilityLevel(5);
    playData().getMagic(Meteor)->setEnabled(false);
    playData().magics().currentParty().setTypes({Water, Invalid, Fire, Invalid});
    // The number is the party slot counted from 1, and 0 is for a spirit outside the party. Empty
    // slots keep their number, so Fire is 3, and Wind comes last though it joined first.
    ASSERT_EQ(SpiritUi::listSpirits(), (std::vector<SpiritUi::ListedSpirit>{{Water, 1}, {Fire, 3}, {Wind, 0}}));
    dataManager().setDungeonPlayData(std::make_shared<DungeonPlayData>());

    // Exactly the points that fill levels 5 and 6. Water, starting at level 5, therefore reaches
    // level 7, and the further 3 remain as its points there.
    const auto twoLevels = static_cast<int>(MagicLocalData::getMaxPoint(5) + MagicLocalData::getMaxPoint(6));
    const auto dialog = root().createDialog<LikabilityResultDialog>(R::Dialog::LikabilityResultDialog);
    dialog->setup({{Water, {twoLevels, 3, true}}, {Fire, {-1, 0, false}}});
    EXPECT_EQ(playData().getMagic(Water)->likabilityLevel(), 7U);
    EXPECT_EQ(playData().getMagic(Water)->likabilityPoint(), 3U);
    // Fire has no points at level 5, so losing one takes it down a level.
    EXPECT_EQ(playData().getMagic(Fire)->likabilityLevel(), 4U);
    // Water's two levels count; the level that Fire lost is not taken off.
    EXPECT_EQ(dataManager().dungeonPlayData()->stats().likability().addition, 2U);

    const auto view = dialog->object().getInChildren<LikabilityResultScrollView>();
    ASSERT_TRUE(stepUntil([&] { return dialog->opened(); }));
    // The dialog counts as opened before its content takes input. Even when it does, close() still
    // refuses.
    EXPECT_FALSE(dialog->frame()->canvasGroup()->interactable());
    ASSERT_TRUE(stepUntil([&] { return dialog->frame()->canvasGroup()->interactable(); }));
    EXPECT_FALSE(dialog->close());

    const auto& rows = view->cells();
    EXPECT_EQ(textAt(rows[0], "LevelLine/Diff/Sign") + textAt(rows[0], "LevelLine/Diff/Value"), "↑2");
    EXPECT_EQ(textAt(rows[1], "LevelLine/Diff/Sign") + textAt(rows[1], "LevelLine/Diff/Value"), "↓1");
    EXPECT_EQ(textAt(rows[1], "Delta/Sign") + textAt(rows[1], "Delta/Value"), "-1");
    EXPECT_TRUE(rows[0]->object().find("Bonus")->activeSelf());
    EXPECT_FALSE(rows[1]->object().find("Bonus")->activeSelf());
    // Wind was given no change, yet it has a row, without a level difference.
    EXPECT_FALSE(rows[2]->object().find("LevelLine/Diff")->activeSelf());
}

using LikabilityRequirements = DataTest;

// Follow the rules in order. A opens the Likes row, and C joins it because both ratios are
// positive. Revived has no messages and is skipped. Union_Count, with ratio 0, falls on the down
// side, and its missing description becomes "-". B has a negative ratio and gets its own Dislikes
// row, also with "-" because no description is given.
TEST_F(LikabilityRequirements, GatherEnemiesByLeaningAndSkipRulesWithoutTexts) {
    loadTables({{Table::MagicSpec, R"(
likabilityPointList:
  - {magicTypeString: Fire, typeString: SpecifiedEnemyKill_Count, targetKey: A, ratio: 1}
  - {magicTypeString: Fire, typeString: Revived, ratio: 1}
  - {magicTypeString: Fire, typeString: Union_Count, ratio: 0}
  - {magicTypeString: Fire, typeString: SpecifiedEnemyKill_Count, targetKey: B, ratio: -1}
  - {magicTypeString: Fire, typeString: SpecifiedEnemyKill_Count, targetKey: C, ratio: 2}
likabilityPointLocaleList:
  - {typeString: Union_Count, upMessages: {summary: up}, downMessages: {summary: down, description: missing}}
  - {typeString: SpecifiedEnemyKill_Count, upMessages: {summary: up, description: hunt}, downMessages: {summary: down}})"}});
    setText(LocaleCategory::Information, "up", "Likes");
    setText(LocaleCategory::Information, "down", "Dislikes");
    setText(LocaleCategory::Information, "hunt", "Hunt these:");
    setText(LocaleCategory::Information, "likability/specifiedenemykill_count/enemyName", "*{enemy}");

    std::vector<std::string> rows;
    for (const auto& row : LikabilityRequirement::listFor(Fire))
        rows.push_back(row->title() + "|" + row->description());
    // Each "*" is one enemy: its name has no text here, so {enemy} leaves nothing behind.
    EXPECT_EQ(rows, (std::vector<std::string>{"Likes|Hunt these:\n\n*\n*", "Dislikes|-", "Dislikes|-\n\n*"}));
    EXPECT_TRUE(LikabilityRequirement::listFor(Invalid).empty());
}

}  // namespace
}  // namespace vesper
