/*
 * Plays through the home scene by tapping its objects and checks which dialogs, stories and
 * rewards follow. The fixture starts from a player who has completed the opening quest and the
 * tutorial. A test changes the player data first where the scene must see it on arrival, then
 * calls enter(), and from there on uses home() and tap().
 */
#include "data/runtime/DataManager.h"
#include "dungeon/events/EventCharacter.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "menus/home/BedDialog.h"
#include "menus/home/HomeScene.h"
#include "menus/story/StoryScrollView.h"
#include "support/TitleTest.h"
#include "support/Widgets.h"

#include <gmock/gmock.h>

namespace vesper {
namespace {

class Home : public TitleTest {
protected:
    void SetUp() override {
        TitleTest::SetUp();
        playData().questCompletions().update(dataManager().openingQuest()->key(), true);
        playData().tutorial().finished = true;
    }

    void enter(SceneParamPtr param = nullptr) {
        GameSceneManager::instance()->addNextScene(R::Scene::Home, std::move(param));
        // The name is checked as well, because the scene being left may still be interactable. A
        // timeout ends only this helper, not the test.
        ASSERT_TRUE(stepUntil([] { return engine().world().sceneName() == "Home" && scene().checkInteractable(); }));
        step(20);
    }

    // Throws std::bad_cast if another scene is current, so it is of use only after enter().
    static HomeScene& home() { return dynamic_cast<HomeScene&>(scene()); }
    static Ref<StoryScrollView> shownStory() { return home().object().getInChildren<StoryScrollView>(); }

    void tap(std::string_view name) {
        step(10);
        tapAt(centreOf(*home().object().find(name)));
        step(20);
    }
};

TEST_F(Home, AChainSkipsWhatHasNothingToShowAndActsOnceAtItsEnd) {
    enter();
    int ends = 0;
    const auto end = [&] { ++ends; };
    const auto nothing = [] { return Ref<AbstractDialog>(); };
    const auto message = [] { return root().showInformation("Title", "Message"); };

    // An empty chain shows nothing and does not call its end either. A chain whose entries are all
    // null or give no dialog also returns false, but does call its end.
    EXPECT_FALSE(home().showDialogs({}, end));
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(home().showDialogs({nothing, nullptr}, end));
    EXPECT_EQ(ends, 1);

    EXPECT_TRUE(home().showDialogs({nothing, message, nullptr, message, nothing}, end));
    // Before each tap just one message is open and the count is still 1 from the chain before. The
    // end runs only once the second message has closed.
    for (int shown = 0; shown < 2; ++shown) {
        EXPECT_EQ(root().dialogs().size(), 1U);
        EXPECT_EQ(ends, 1);
        tap("Ok");
    }
    EXPECT_FALSE(root().hasDialogs());
    EXPECT_EQ(ends, 2);
}

TEST_F(Home, ComingForTheBedPutsOffNewSpiritsAndTheWelcome) {
    playData().tutorial().finished = false;
    playData().joinMagic(MagicType::Fire)->setRequireMessageOnJoin(true);
    enter(std::make_shared<HomeScene::Param>(true));
    EXPECT_TRUE(home().object().getInChildren<BedDialog>());
    EXPECT_FALSE(shownStory());

    tap("BedDialog/Close");
    EXPECT_TRUE(shownStory());
    EXPECT_FALSE(root().hasDialogs());
    // The flag is still set while the story shows, so Fire's own message has yet to come.
    EXPECT_TRUE(playData().getMagic(MagicType::Fire)->requireMessageOnJoin());
}

TEST_F(Home, TheShelvesShowTheSpiritsThatHaveJoined) {
    playData().joinMagic(MagicType::Wind);
    enter();
    std::vector<std::string> shown;
    for (const Ref<Image>& motif : home().object().find("Motifs")->getAllInChildren<Image>()) {
        if (motif->enabled()) shown.push_back(motif->name());
    }
    // Only Wind joins in this test; Meteor is among the player's spirits already.
    EXPECT_THAT(shown, testing::UnorderedElementsAre("Meteor", "Wind"));
}

TEST_F(Home, AConversationWithoutTextLeavesTheCharactersTappable) {
    enter();
    const Ref<EventCharacter> player = home().getEventCharacter(EventCharacterType::Player);
    auto& texts = const_cast<LocaleData&>(dataManager().locale());
    // The locale is emptied in place, so this copy is needed to put it back. The check in between
    // is an EXPECT, which lets the test go on to the restoring line even when it fails.
    const LocaleData complete = texts;

    texts.clear();
    home().onClickCharacter(player);
    EXPECT_FALSE(shownStory());

    texts = complete;
    home().onClickCharacter(player);
    EXPECT_TRUE(shownStory());
}

TEST_F(Home, AMedalThatWaivesAdsMakesTheBedFree) {
    ASSERT_FALSE(playData().medals().empty());
    // Changes the shared master data, and does so before the scene is entered, so that the label
    // is already right when the dialog opens.
    const_cast<MedalMasterData&>(playData().medals().front()->master()).skipAds = true;
    playData().setMotivation(0);
    enter(std::make_shared<HomeScene::Param>(true));
    EXPECT_EQ(home().object().find("WatchVideo/Label")->get<Text>()->text(), "Free");

    tapAt(centreOf(*home().object().find("WatchVideo")));
    // Two steps instead of the thirty that tap() would run, so the refill has to come almost at
    // once.
    step(2);
    EXPECT_TRUE(playData().isMaxMotivation());
    EXPECT_FALSE(home().object().find("WatchVideo")->get<Button>()->interactable());
}

TEST_F(Home, TheReviewPromptLeadsToTheAddressOrTheStore) {
    enter();
    const Ref<AbstractDialog> prompt = home().showReviewDialog();
    tap("Inquiry");
    tap("InquiryDialog/Field");
    EXPECT_EQ(testPlatform.device().clipboard, "vesperlock@example.com");
    tap("InquiryDialog/Ok");
    // The inquiry only copies the address and opens no page. The prompt is still there underneath,
    // which the tap on its own button below relies on.
    EXPECT_TRUE(testPlatform.device().openedUrls.empty());

    tap("Yes");
    EXPECT_FALSE(prompt);
    EXPECT_EQ(testPlatform.device().openedUrls,
              std::vector<std::string>{"market://details?id=jp.quorvalin.vesperlock"});
    EXPECT_TRUE(stepUntil([] { return scene().checkInteractable(); }));
}

}  // namespace
}  // namespace vesper
