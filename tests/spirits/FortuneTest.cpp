/*
 * Tests the drawing of tarot cards, first as a rule and then through the dialogs. The first
 * fixture loads a small card table with given holdings, and drawMany() counts the results of many
 * random draws, enough to tell which cards are possible and how they are weighted. The dialog
 * tests pay with a ticket or a medal that waives ads, wait for the result dialog, and then compare
 * the cards and tickets held.
 */
#include "engine/widgets/Text.h"
#include "spirits/fortune/FortuneDialog.h"
#include "spirits/fortune/FortuneResultDialog.h"
#include "spirits/fortune/MyTarotListDialog.h"
#include "support/DataTest.h"
#include "support/TitleTest.h"

#include <map>

namespace vesper {
namespace {

using enum TarotType;
using Counts = std::map<TarotType, uint32_t>;

class FortuneTest : public DataTest {
protected:
    /// The Sun needs a spirit that the player lacks, and the Moon's rarity has no weight.
    void hold(const Counts& cards) {
        loadTables({{Table::Tarot, R"(
system: {rarityWeight1: 1, rarityWeight2: 1}
tarots:
  - {typeString: TheFool, rarity: 1}
  - {typeString: Justice, rarity: 1}
  - {typeString: Death, rarity: 1}
  - {typeString: TheStar, rarity: 2}
  - {typeString: TheSun, rarity: 2}
  - {typeString: TheMoon, rarity: 5}
tarotSpecs: [{typeString: TheSun, effectString: Magic_Luck_Up, targetString: Absorb}])"}});
        for (const auto& [type, count] : cards) playData().addTarot(type, count);
    }

    /// How often each card comes up in 600 draws; `Invalid` is none.
    static Counts drawMany() {
        Counts drawn;
        for (int draw = 0; draw < 600; ++draw) {
            const TarotData* card = FortuneDialog::nextTarot();
            // A null card means that nothing could be drawn, and is counted under Invalid.
            ++drawn[card ? card->type() : Invalid];
        }
        return drawn;
    }
};

TEST_F(FortuneTest, DrawsOnlyTheAvailableCardsThatAreHeldLeast) {
    // In the first case the Fool and the Star are held 0 times, so only they can come. In the
    // second, 99 is the limit and Justice, at 98, is the one card below it. In the last, the Moon
    // is held least but has no weight, so no card comes, although the others are below the limit.
    const struct {
        Counts held;
        std::vector<TarotType> possible;
    } cases[] = {
        {{{Justice, 3}, {Death, 1}}, {TheFool, TheStar}},
        {{{TheFool, 99}, {Justice, 98}, {Death, 99}, {TheStar, 99}, {TheMoon, 99}}, {Justice}},
        {{{TheFool, 99}, {Justice, 99}, {Death, 99}, {TheStar, 99}, {TheMoon, 99}}, {Invalid}},
        {{{TheFool, 1}, {Justice, 1}, {Death, 1}, {TheStar, 1}}, {Invalid}},
    };
    for (const auto& c : cases) {
        hold(c.held);
        const Counts drawn = drawMany();
        // The map's keys are in enum order, so the expected cards must be listed in that order
        // too.
        EXPECT_TRUE(std::ranges::equal(std::views::keys(drawn), c.possible)) << "case " << &c - cases;
    }
}

TEST_F(FortuneTest, ARarityWeighsTheSameHoweverManyCardsHaveIt) {
    hold({});
    // Both rarities weigh 1, so the Star, alone in its rarity, gets half of 600 draws. Weighing
    // card by card would give it 600 / 4 = 150, far outside the tolerance.
    EXPECT_NEAR(drawMany()[TheStar], 300, 70);
}

TEST_F(FortuneTest, TheHeldListHasCardsThatCannotBeDrawnButNoneWithoutARow) {
    // The Sun is listed though it cannot be drawn, the World has no row in the table, and a count
    // of 0 is not a holding.
    hold({{TheSun, 5}, {TheWorld, 1}, {TheFool, 0}});
    const std::vector<TarotCellData> cards = MyTarotListDialog::getCellDataList();
    ASSERT_EQ(cards.size(), 1U);
    EXPECT_EQ(std::pair(cards[0].tarotData->type(), cards[0].tarotCount), std::pair(TheSun, 5U));
}

using FortuneDialogTest = TitleTest;

TEST_F(FortuneDialogTest, APaidDrawOutlivesTheTable) {
    playData().presents().increment("DreamTicket", 2);
    const auto table = root().createDialog<FortuneDialog>(R::Dialog::FortuneDialog);
    ASSERT_TRUE(stepUntil([&] { return table->opened(); }));
    table->onClickUseTicket();
    step();
    // This click comes while the first draw is under way and must not cost the second ticket.
    table->onClickUseTicket();
    // The draw is already paid for, so its result must appear even without the dialog that began
    // it.
    table->object().destroy();

    ASSERT_TRUE(stepUntil([] { return GameSceneManager::instance()->interactable(); }));
    ASSERT_EQ(root().dialogs().size(), 1U);
    EXPECT_TRUE(root().dialogs().front().as<FortuneResultDialog>());
    EXPECT_EQ(playData().tarotCount(), 1U);
    EXPECT_EQ(playData().presents().getCount("DreamTicket"), 1U);
}

TEST_F(FortuneDialogTest, AMedalThatWaivesAdsMakesTheDrawFree) {
    // The play data gives read-only access to the medal's master row, so the cast changes that row
    // in place.
    const_cast<MedalMasterData&>(playData().medals().front()->master()).skipAds = true;
    playData().presents().increment("DreamTicket", 1);
    const auto table = root().createDialog<FortuneDialog>(R::Dialog::FortuneDialog);
    ASSERT_TRUE(stepUntil([&] { return table->opened(); }));
    EXPECT_EQ(table->object().find("WatchVideo/Label")->get<Text>()->text(), "Free");

    // A video, were one asked for, would give no card.
    testPlatform.placementAds().nextResult = AdResult::Skipped;
    table->onClickVideoAds();
    ASSERT_TRUE(stepUntil([] { return GameSceneManager::instance()->interactable(); }));
    EXPECT_TRUE(root().dialogs().back().as<FortuneResultDialog>());

    // Loading again shows that the card was saved, and that the ticket was left alone.
    ASSERT_TRUE(dataManager().load());
    EXPECT_EQ(playData().tarotCount(), 1U);
    EXPECT_EQ(playData().presents().getCount("DreamTicket"), 1U);
}

}  // namespace
}  // namespace vesper
