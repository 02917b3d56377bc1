/*
 * Tests giving presents to a spirit, from the trade to the dialog that shows its result. The first
 * suite checks the trade's effect on points, money and stock, and which medals are pictured as a
 * bonus. The last test gives the result dialog a starting level and a gain, then reads its numbers
 * frame by frame to follow the animation.
 */
#include "data/runtime/DataManager.h"
#include "engine/widgets/Text.h"
#include "spirits/presents/PresentResultDialog.h"
#include "spirits/presents/PresentSelectionDialog.h"
#include "spirits/presents/PresentTrade.h"
#include "support/DataTest.h"
#include "support/TitleTest.h"

namespace vesper {
namespace {

using Presents = DataTest;

TEST_F(Presents, AreGivenOnlyWhenHeldOrPaidFor) {
    // A held Cake is used without payment. With none held, it is bought if that is allowed and the
    // money reaches its price: 100 leaves 0, and 99 is refused. Gem has no price, so money cannot
    // buy it.
    const struct {
        const char* key;
        bool generate;
        uint32_t held, money;
        bool given;
        uint32_t moneyAfter;
    } cases[] = {
        {"Cake", false, 1, 100, true, 100}, {"Cake", false, 0, 100, false, 100}, {"Cake", true, 0, 100, true, 0},
        {"Cake", true, 0, 99, false, 99},   {"Gem", true, 0, 100, false, 100},
    };
    loadTables({{Table::Present, "presents: [{key: Cake, point: 10, price: 100}, {key: Gem, point: 10}]"},
                {Table::MagicSpec, "likabilityLevelList: [{baseLevel: 1, maxPoint: 50}]"}});
    MagicLocalData& magic = *playData().getMagic(MagicType::Meteor);
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // The cases share one spirit. A gift's 10 points stay below the level's 50, so they can be
        // read directly.
        magic.setLikabilityPoint(0);
        playData().setMoney(c.money);
        playData().presents().increment(c.key, c.held);
        EXPECT_EQ(PresentTrade::give(dataManager().presents().at(c.key), magic, c.generate), c.given);
        EXPECT_EQ(magic.likabilityPoint(), c.given ? 10U : 0U);
        EXPECT_EQ(playData().money(), c.moneyAfter);
        // Holds for a bought present too: it is given at once and never stays in stock.
        EXPECT_EQ(playData().presents().getCount(c.key), 0U);
    }
}

TEST_F(Presents, PictureTheMedalsOfTheSpiritAndOfCostumes) {
    loadTables({{Table::IAP, R"(
medals:
  - {productKey: Own, effectTypeString: LikabilityUp, effectTargetString: Fire}
  - {productKey: Other, effectTypeString: LikabilityUp, effectTargetString: Wind}
  - {productKey: All, effectTypeString: LikabilityUp}
  - {productKey: Coat, effectTypeString: LikabilityUp}
  - {productKey: Hat, effectTypeString: OrbUp})"}});
    PresentSelectionDialog::LikabilityBonus bonus;
    // Own matches by its target. Coat has no target but is a costume medal; All has neither. Hat
    // is a costume medal with another effect, so it is left out.
    bonus.costumeMedals = {"Coat", "Hat"};
    std::vector<std::string> pictured;
    for (const MedalData* medal : playData().medals()) {
        if (bonus.isPictured(*medal, MagicType::Fire)) pictured.push_back(medal->master().productKey);
    }
    EXPECT_EQ(pictured, (std::vector<std::string>{"Own", "Coat"}));
}

using PresentResult = TitleTest;

TEST_F(PresentResult, CountsThePointsDownAsTheLevelsFill) {
    MagicLocalData& magic = *playData().getMagic(MagicType::Meteor);
    const uint32_t added = MagicLocalData::getMaxPoint(5) + MagicLocalData::getMaxPoint(6);
    // The play data already holds the outcome. Starting from 30 points at level 5, the gain fills
    // two levels exactly and leaves 30 at level 7.
    magic.setLikabilityLevel(7);
    magic.setLikabilityPoint(30);
    const auto dialog = root().createDialog<PresentResultDialog>(R::Dialog::PresentResultDialog);
    dialog->setup(MagicType::Meteor, 5, 30, added);

    const auto numberAt = [&](const std::string& path) {
        return std::stoul(dialog->object().find("Body/Values/" + path)->get<Text>()->text());
    };
    std::vector<unsigned long> left, levels;
    // Reading before the step catches the numbers as setup() left them.
    for (int frame = 0; frame < 100; ++frame, step()) {
        left.push_back(numberAt("Gain/Amount"));
        levels.push_back(numberAt("Likability/LevelLine/Level"));
    }
    // Only neighbouring repeats are merged, so a skipped level or a step back would still show.
    levels.erase(std::ranges::unique(levels).begin(), levels.end());
    EXPECT_EQ(levels, (std::vector<unsigned long>{5, 6, 7}));
    EXPECT_TRUE(std::ranges::is_sorted(left, std::greater()));
    // More than ten different values mean a gradual count, not a jump to 0.
    EXPECT_GT(std::set(left.begin(), left.end()).size(), 10U);
    EXPECT_EQ(left.front(), added);
    EXPECT_EQ(left.back(), 0U);
    EXPECT_EQ(numberAt("Likability/Points/Point"), 30U);
}

}  // namespace
}  // namespace vesper
