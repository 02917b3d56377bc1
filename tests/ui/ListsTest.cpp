/*
 * Plays a user at scrolling lists and buttons and compares what they show and report with short
 * strings. The fixture offers two views of a list: shown() reads the visible rows from top to
 * bottom, and heard() returns the events logged since it was last called. Both step the engine
 * first, because taps, layout and scrolling take effect in a frame. Taps made without a step
 * between them therefore fall into the same frame, which several tests rely on.
 */
#include "GameTypes.h"
#include "app/App.h"
#include "engine/audio/Mixer.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Scrollbar.h"
#include "support/EngineTest.h"
#include "support/Listening.h"
#include "support/TestLists.h"

namespace vesper {
namespace {

// Puts the larger number first. The subtraction cannot overflow, as the numbers used here are few
// and small.
int descending(const int* a, const int* b) {
    return *b - *a;
}

class EvenNumberList final : public NumberList {
    // The pointer is followed without a check, which holds because the list does not take in null
    // data.
    bool match(const int* const& number) const override { return *number % 2 == 0; }
};

class ListsTest : public EngineTest {
protected:
    ListsTest() : EngineTest(registerGameTypes) {
        types.components<NumberCell>();
        App::instance();
        step(2);
    }

    /// The names of the rows and borders that are shown, from top to bottom.
    std::string shown(AbstractScrollView& list) {
        step();
        // The children include rows and borders that are switched off for later use, so those are
        // left out of the names below.
        std::vector<Ref<Object>> rows = list.view()->content()->childRefs();
        // Heights grow upwards, so the greatest comes first.
        std::ranges::sort(rows, std::greater(), [](const Ref<Object>& row) { return centreOf(*row).y; });
        std::string names;
        for (const Ref<Object>& row : rows) names += row->activeSelf() ? row->name() : "";
        return names;
    }

    void scrollTo(AbstractScrollView& list, float offset) {
        // Moving the content itself gives an exact offset without the threshold or the momentum of
        // a drag. A greater offset shows later rows.
        list.contentRectTransform().setAnchoredPosition({0, offset});
        step();
    }

    /// Notes what the list reports, as in "+1 -1 !2".
    void listenTo(AbstractScrollViewOf<NumberCell>& list) {
        list.actionOnSelected().add([this](Ref<NumberCell> cell) { log += "+" + cell->name() + " "; });
        list.actionOnUnselected().add([this](Ref<NumberCell> cell) { log += "-" + cell->name() + " "; });
        list.actionOnDecided().add([this](Ref<NumberCell> cell) { log += "!" + cell->name() + " "; });
    }

    void note(Event<>& event, std::string word) {
        event.add([this, word] { log += word + " "; });
    }

    std::string heard(int frames = 1, double seconds = 0.05) {
        step(frames, seconds);
        // The log is emptied as it is read, so each expectation sees only what is new.
        return std::exchange(log, "");
    }

    Ref<Object> canvas = makeCanvas();
    // Worked out from the canvas, which must be declared before it.
    const Vec2 middle = centreOf(*canvas);
    Numbers numbers{1000};
    std::string log;
};

TEST_F(ListsTest, ACellSelectsThenDecidesAndOnlyOneActsInAFrame) {
    const auto list = makeNumberList<NumberList>(canvas, "{'cellPrefab': 'cell'}");
    list->addDataRange(numbers.all() | std::views::take(2));
    listenTo(*list);
    step();
    const Vec2 first = centreOf(list->cells()[0]->object()), second = centreOf(list->cells()[1]->object());

    // Both taps come before the same step, and only the first one counts. A second tap on a
    // selected cell decides it.
    tapAt(first);
    tapAt(second);
    EXPECT_EQ(heard(), "+0 ");
    tapAt(first);
    EXPECT_EQ(heard(), "!0 ");
    tapAt(second);
    EXPECT_EQ(heard(), "-0 +1 ");
    // A cell that cannot be selected decides at the first tap, and the selection that was there is
    // dropped.
    list->cells()[1]->setSelectable(false);
    tapAt(second);
    EXPECT_EQ(heard(), "-1 !1 ");
}

TEST_F(ListsTest, ASelectableItemOutlivesItsCell) {
    using Item = SelectableCellData<int>;
    Item chosen(1, true), other(2);
    const Ref<Object> object = Object::create("Cell", canvas);
    const Ref<Object> mark = Object::create("Mark", object);
    const auto cell =
        addConfigured<AbstractSelectableDataCell<Item*>>(object, "{'selectable': true, 'selectedIndicator': 'Mark'}");
    cell->setup(&chosen);
    EXPECT_TRUE(mark->activeSelf());
    // The item carries the selection and the cell only shows it. Giving the cell another item
    // changes the mark but leaves the first item selected.
    cell->setup(&other);
    EXPECT_FALSE(mark->activeSelf());
    cell->select(true);
    EXPECT_TRUE(chosen.selected() && other.selected());
}

TEST_F(ListsTest, BordersStayBetweenCellsAndHiddenItemsSurviveASort) {
    const auto list = makeNumberList<EvenNumberList>(canvas, "{'cellPrefab': 'cell', 'borderPrefab': 'border'}");
    list->addDataRange(numbers.all() | std::views::take(7));
    // Null is turned away: the count further down is still 7, which takes in the three odd numbers
    // that are hidden.
    list->addData(nullptr);
    EXPECT_EQ(shown(*list), "0|2|4|6");
    list->sortByData(descending);
    EXPECT_EQ(shown(*list), "6|4|2|0");
    EXPECT_EQ(list->count(), 7u);

    EXPECT_TRUE(list->removeCell(list->getCell(numbers[6])));
    EXPECT_TRUE(list->removeData(numbers[2]));
    // A hidden number has no cell but can be removed as data. The second attempt finds nothing and
    // says so.
    EXPECT_TRUE(list->removeData(numbers[1]));
    EXPECT_FALSE(list->removeData(numbers[1]));
    EXPECT_EQ(shown(*list), "4|0");
    list->refresh();
    EXPECT_EQ(shown(*list), "4|0");
    list->clear();
    EXPECT_EQ(shown(*list), "");
}

TEST_F(ListsTest, ScrollingTicksEveryFiveUnitsButNotAtAReset) {
    const auto list = makeNumberList<NumberList>(canvas, "{'cellPrefab': 'cell'}");
    list->addDataRange(numbers.all() | std::views::take(9));
    // The mixer is moved on so that an earlier tick has died away before the list moves. This does
    // not advance the game clock; only the quiet frames put time between two ticks.
    const auto ticks = [this](int quietFrames, const std::function<void()>& move) {
        step(quietFrames);
        engine().get<Mixer>().advance(5);
        move();
        return peakOf(listen(4000)) > 0;
    };
    EXPECT_FALSE(ticks(5, [&] { scrollTo(*list, 4.9f); }));
    // The last step is only 0.2 units, so the distance is counted from further back than the
    // previous frame.
    EXPECT_TRUE(ticks(0, [&] { scrollTo(*list, 5.1f); }));
    // This jump is far enough but follows the last tick with no quiet frames between, and stays
    // silent.
    EXPECT_FALSE(ticks(0, [&] { scrollTo(*list, 300); }));
    EXPECT_FALSE(ticks(5, [&] {
        list->reposition();
        step(5);
    }));
}

TEST_F(ListsTest, RowsAreMadeAndReusedAtTheEdgesOfTheBand) {
    const auto list = makeNumberList<RecyclingNumberList>(canvas, "{'cellPrefab': 'cell', 'visibleRectPadding': 50}");
    EXPECT_EQ(list->contentRectTransform().size().y, 20);
    list->addDataRange(numbers.all() | std::views::take(9));
    EXPECT_EQ(shown(*list), "0123");
    EXPECT_EQ(list->contentRectTransform().size().y, 1000);
    // Rows are 100 high and 110 apart, starting at 20, and the band reaches 50 beyond the view of
    // 300. Row 4 starts at 460 and is made when the offset is 460 - 350 = 110. Row 0 ends at 120
    // and is kept up to 170; at 171 its cell comes back as row 5. Back at 0 the fifth cell stays
    // in use, though row 4 is outside the band.
    const struct {
        float offset;
        const char* rows;
    } cases[] = {{109, "0123"}, {110, "01234"}, {170, "01234"}, {171, "12345"}, {700, "5678"}, {0, "01234"}};
    for (const auto& c : cases) {
        scrollTo(*list, c.offset);
        EXPECT_EQ(shown(*list), c.rows) << c.offset;
    }

    list->sortByData(descending, true, true);
    EXPECT_EQ(shown(*list), "87654");
    // This sort, with its two flags, is undone by a refresh, while the plain one in the test of
    // the borders outlasts it.
    list->refresh();
    EXPECT_EQ(shown(*list), "01234");
    list->clear();
    EXPECT_EQ(shown(*list), "");

    // A recycling list makes its cells from its data and refuses a bare one. The error has to be
    // taken, as it is part of what is expected.
    EXPECT_FALSE(list->addCell());
    EXPECT_EQ(takeErrors(), std::vector<std::string>{"Invalid Operation"});
}

TEST_F(ListsTest, TheViewIsCoveredAfterAnyJumpOrChange) {
    const auto list = makeNumberList<RecyclingNumberList>(canvas, "{'cellPrefab': 'cell', 'borderPrefab': 'border'}");
    list->addDataRange(numbers.all());
    EXPECT_EQ(shown(*list), "0|1|2");
    const auto expectCovered = [&] {
        const float offset = list->contentRectTransform().anchoredPosition().y;
        for (int row = 0; row < static_cast<int>(list->count()); ++row) {
            // A row and its border take 124 units. At an offset of 300, row 3 has its top at 20 +
            // 372 - 300 = 92, and its centre 142 below the top of the view.
            const float top = 20 + 124.f * static_cast<float>(row) - offset;
            // Rows that lie wholly below or above the view may be absent; one that just touches an
            // edge must be there.
            if (top > 300 || top < -100) continue;
            const Object* cell = list->object().find(std::to_string(row));
            ASSERT_TRUE(cell && cell->activeSelf()) << "row " << row << " at " << offset;
            EXPECT_NEAR(centreOf(*cell).y, middle.y + 150 - top - 50, 0.1);
        }
    };
    // The offsets mix short moves back with leaps over hundreds of rows, where no cell in use is
    // near its new place.
    for (const float offset : {50'000.f, 49'990.f, 49'900.f, 49'700.f, 123'000.f, 123'200.f, 300.f, 90'000.f}) {
        scrollTo(*list, offset);
        expectCovered();
    }
    // Six rows are left, far above the current offset. The view has to settle at the new end,
    // where the position is 0, and give up the cells it no longer needs.
    list->removeDataRange(numbers.all() | std::views::drop(6));
    step(40);
    expectCovered();
    EXPECT_NEAR(list->view()->normalizedPosition().y, 0, 0.001);
    EXPECT_LE(list->cells().size(), 4u);
}

TEST_F(ListsTest, ASmallDragStillClicksAndALargeOneScrolls) {
    const auto list = makeNumberList<NumberList>(canvas, "{'cellPrefab': 'cell'}");
    list->addDataRange(numbers.all() | std::views::take(9));
    const auto button = list->cells()[1]->object().get<CustomButton>();
    note(button->pointerEvents().onUp, "up");
    note(button->onClick(), "click");

    // The threshold for a drag lies between 18 and 25 units. Past it the button gets its up event
    // at once and no click on release, and sideways movement counts too.
    const struct {
        Vec2 drag;
        const char *during, *after;
    } cases[] = {{{0, 5}, "", "up click "}, {{0, 18}, "", "up click "}, {{0, 25}, "up ", ""}, {{150, 0}, "up ", ""}};
    for (const auto& c : cases) {
        // Every case starts from the top again, so that the middle of the view is over cell 1,
        // whose button is listened to.
        list->reposition();
        step();
        pressAt(middle);
        movePointerTo(middle + c.drag);
        EXPECT_EQ(heard(), c.during) << c.drag.y;
        releaseAt(middle + c.drag);
        EXPECT_EQ(heard(), c.after) << c.drag.y;
        EXPECT_FALSE(button->pressed());
    }
}

TEST_F(ListsTest, BarsShowOnlyWhileTheListMoves) {
    const auto list = makeNumberList<NumberList>(canvas, "{'cellPrefab': 'cell'}");
    list->addDataRange(numbers.all() | std::views::take(9));
    const auto scroll = list->view().as<CustomScrollRect>();
    Object::create("Bar", &list->object())->add<Scrollbar>();
    // The list is switched off while its fields change, so that it takes up the scrollbar when it
    // is enabled again.
    scroll->setEnabled(false);
    configure(*scroll, "{'verticalScrollbar': 'Bar', 'useHandleFading': true}");
    scroll->setEnabled(true);
    EXPECT_EQ(scroll->verticalHandleGroup()->alpha(), 0);

    step();
    pressAt(middle);
    movePointerTo(middle + Vec2(0, 80));
    step();
    releaseAt(middle + Vec2(0, 80));
    // The bar is still opaque ten frames after the release and has faded out a hundred frames
    // later.
    step(10);
    EXPECT_EQ(scroll->verticalHandleGroup()->alpha(), 1);
    step(100);
    EXPECT_EQ(scroll->verticalHandleGroup()->alpha(), 0);
}

TEST_F(ListsTest, AButtonClicksOnceAFrameAndDeclinesWhenUnavailable) {
    const Ref<Object> object = makePanel("Button", canvas, {100, 100});
    const Ref<Object> lock = Object::create("Lock", object);
    const auto grey = std::make_shared<Sprite>();
    const auto button = addConfigured<CustomButton>(object,
                                                    "{'overrideParam': {'images': [{'image': '.', 'sprite': 'grey'}], "
                                                    "'target': [{'target': 'Lock', 'reverse': true}]}}",
                                                    {{"grey", grey}});
    note(button->onClick(), "click");
    note(button->extraEvents().onAccept, "accept");
    note(button->extraEvents().onDecline, "decline");

    tapAt(middle);
    tapAt(middle);
    EXPECT_EQ(heard(), "click accept ");
    EXPECT_FALSE(lock->activeSelf());

    // The click is reported either way; availability decides whether accept or decline follows it.
    // The lock is a reversed target, shown only while the button is unavailable.
    button->setAvailable(false);
    tapAt(middle);
    EXPECT_EQ(heard(), "click decline ");
    EXPECT_TRUE(lock->activeSelf());
    EXPECT_EQ(button->image()->shownSprite(), grey);
}

TEST_F(ListsTest, AHeldButtonRepeatsUntilItIsLeftOrReleased) {
    const auto button =
        addConfigured<CustomButton>(makePanel("Button", canvas, {100, 100}),
                                    "{'holdParam': {'holdable': true, 'repeatable': true, 'interval': 0.25}}");
    note(button->extraEvents().onHold, "hold");
    note(button->extraEvents().onRepeat, "repeat");
    constexpr double frame = 0.125;

    pressAt(middle);
    // The first repeat comes with the press and the next ones wait until the button counts as
    // held, some time between 0.375 and 0.625 seconds. From then on they come every 0.25 seconds,
    // two in four frames.
    EXPECT_EQ(heard(3, frame), "repeat ");
    EXPECT_EQ(heard(2, frame), "hold repeat ");
    EXPECT_EQ(heard(4, frame), "repeat repeat ");
    engine().clock().setTimeScale(0);
    EXPECT_EQ(heard(9, frame), "");
    engine().clock().setTimeScale(1);
    // The button reaches 50 units from its middle, so the pointer is now outside. Nine frames
    // would be long enough for four repeats.
    movePointerTo(middle + Vec2(90, 0));
    EXPECT_EQ(heard(9, frame), "");

    releaseAt(middle + Vec2(90, 0));
    pressAt(middle);
    EXPECT_EQ(heard(), "repeat ");
    // Switched off while it is pressed, the button must also forget the press, or the repeats
    // would go on after the release.
    button->setInteractable(false);
    releaseAt(middle);
    EXPECT_EQ(heard(9, frame), "");
}

}  // namespace

}  // namespace vesper
