/*
 * Puts a story scroll view in a panel and feeds it lines of dialogue. say() adds a line, lets a
 * frame pass and returns the shared data, through which a test reaches the cell that shows it. One
 * suite checks taps and how old cells go away. The other builds on the same fixture, runs once per
 * language and lays out the spoken lines of the event data one by one.
 */
#include "assets/locale/I18N.h"
#include "data/runtime/DataManager.h"
#include "engine/widgets/Text.h"
#include "menus/story/StoryScrollView.h"
#include "support/TitleTest.h"
#include "support/Widgets.h"

namespace vesper {
namespace {

/// The story view, as large as the panel under the dungeon's stage.
class StoryView : public TitleTest {
protected:
    void SetUp() override {
        TitleTest::SetUp();
        view = spawn<StoryScrollView>("StoryScrollView", makeWidget("Panel", root().dialogRoot(), {750, 544}));
    }

    StoryLine say(std::string text, bool known = true) {
        const auto line = std::make_shared<StoryCell::Data>(EventCharacterType::Heroine, std::move(text), known);
        view->addData(line);
        step();
        return line;
    }

    static Text& textOf(const StoryLine& line, std::string_view name) {
        return *line->cell()->object().find(name)->get<Text>();
    }

    Ref<StoryScrollView> view;
};

TEST_F(StoryView, ATapReadsOnlyTheNewestLineAndOldOnesDropOut) {
    const StoryLine older = say("One");
    const StoryLine newer = say("Two", /*known=*/false);
    EXPECT_EQ(textOf(older, "Speaker").text(), "Marigold");
    EXPECT_EQ(textOf(newer, "Speaker").text(), "???");
    // y grows upwards, so a newer line stands above an older one.
    EXPECT_GT(newer->cell()->transform().position().y, older->cell()->transform().position().y);

    // Taken before the taps, because the cell shrinks once its line has been read.
    const float height = newer->cell()->transform().size().y;
    for (int taps = 0; taps < 2; ++taps) {
        tapAt(centreOf(view->object()));
        step(10);
    }
    EXPECT_TRUE(newer->cell()->done());
    EXPECT_LT(newer->cell()->transform().size().y, height);
    EXPECT_FALSE(older->read());

    // With the first two that makes 22 lines, of which at most six stay. The test still holds the
    // older line's data, so what has gone is its cell.
    for (int lines = 0; lines < 20; ++lines) say("More");
    EXPECT_FALSE(older->cell());
    EXPECT_LT(view->count(), 7U);
}

class StoryLines : public StoryView, public testing::WithParamInterface<LanguageType> {
protected:
    // Set in the constructor because SetUp() runs after it and has to find the language in place.
    StoryLines() { testPlatform.device().systemLanguage = GetParam(); }
};

TEST_P(StoryLines, EveryLineIsInViewWithoutScrolling) {
    for (const auto& [key, event] : dataManager().events()) {
        for (const QuestEventMasterData* row : event.events()) {
            if (row->type() != EventType::Speak) continue;
            for (const std::string& textKey : row->textKeys()) {
                // Starting from an empty view measures each line against the whole panel.
                view->clear();
                const StoryLine line = say(dataManager().locale()[LocaleCategory::QuestEvent].getTextOrEmpty(textKey));
                const Text& text = textOf(line, "Line");
                EXPECT_FALSE(text.overflows()) << textKey;
                EXPECT_GT(line->cell()->transform().worldBounds().bottom(), view->transform().worldBounds().bottom())
                    << textKey;
                // Only English can be left to wrap: the story font would break the others before a full stop.
                if (GetParam() != LanguageType::English) {
                    // A preferred width within the box means that the text needs no wrap.
                    EXPECT_LE(text.preferredWidth(), text.transform().size().x) << textKey;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, StoryLines, testing::ValuesIn(I18N::languages),
                         [](const auto& test) { return std::string(enumName(test.param)); });

}  // namespace
}  // namespace vesper
