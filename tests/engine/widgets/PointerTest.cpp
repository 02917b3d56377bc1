/*
 * Plays presses, moves, releases and wheel turns to the engine and checks who receives them and
 * how buttons, sliders and scroll views respond. Input is given in screen coordinates, mostly
 * relative to the middle of the canvas, and many tests run a frame before looking at the outcome.
 * Two recorders write handler calls into one string, which makes the order between different
 * objects visible. Other tests ask the pointer system directly what lies under a point.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectMask.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/pointer/HitArea.h"
#include "engine/widgets/pointer/PointerSystem.h"
#include "support/EngineTest.h"
#include "support/Widgets.h"

namespace vesper {
namespace {

class PressRecorder final : public Component, public PressHandler, public ClickHandler {
public:
    void onPointerDown(const PointerEvent&) override { *log += "down "; }
    void onPointerUp(const PointerEvent&) override { *log += "up "; }
    void onPointerClick(const PointerEvent&) override { *log += "click "; }

    // Must be set before the first event arrives, as the handlers write through it unchecked.
    std::string* log = nullptr;
};

class DragRecorder final : public Component, public DragHandler {
public:
    void onBeginDrag(const PointerEvent&) override { *log += "begin "; }
    void onDrag(const PointerEvent&) override { *log += "drag "; }
    void onEndDrag(const PointerEvent&) override { *log += "end "; }

    std::string* log = nullptr;
};

class PointerTest : public EngineTest {
protected:
    static PointerSystem& pointer() { return engine().get<PointerSystem>(); }

    void swipe(Vec2 by) {
        // The whole gesture falls into one frame, with a single move from start to end.
        pressAt(middle);
        movePointerTo(middle + by);
        releaseAt(middle + by);
        step();
    }

    /// A window of 300 onto content of 1000, with a bar beside it.
    Ref<ScrollRect> makeScrollRect() {
        const Ref<Object> window = makePanel("Window", canvas, {200, 300});
        const Ref<Object> content = makeWidget("Content", window, {200, 1000});
        // Anchored and pivoted at the top centre, so an offset of 0 shows the top of the content,
        // and scrolling down raises y to at most 1000 - 300 = 700.
        content->transform().setAnchors({0.5f, 1}, {0.5f, 1});
        content->transform().setPivot({0.5f, 1});
        const Ref<Object> bar = makePanel("Bar", window, {20, 300}, {150, 0});
        // The handle has to exist before the scrollbar is configured, which refers to it by name;
        // the same goes for content and bar below.
        Object::create("Handle", bar);
        addConfigured<Scrollbar>(bar, "{'handle': 'Handle'}");
        return addConfigured<ScrollRect>(window, "{'content': 'Content', 'verticalScrollbar': 'Bar'}");
    }

    Ref<Object> canvas = makeCanvas();
    // Declared after the canvas because its initialiser needs the canvas to exist.
    const Vec2 middle = centreOf(*canvas);
};

TEST_F(PointerTest, GesturesBubbleInTheirOrder) {
    std::string log;
    const Ref<Object> list = makeWidget("List", canvas, {400, 400});
    const Ref<DragRecorder> dragger = list->add<DragRecorder>();
    const Ref<Object> row = makeWidget("Row", list, {100, 100});
    dragger->log = row->add<PressRecorder>()->log = &log;
    makePanel("Icon", row, {100, 100});

    // The icon handles nothing itself, so the press goes up to the row and the drag further up to
    // the list. A drag begins at a distance of 10, takes the press away and rules out the click.
    // Without a drag the click depends on the release still being over the row, which reaches 50
    // from the middle.
    const struct {
        bool draggable;
        float distance;
        const char* heard;
    } cases[] = {
        {true, 9, "down up click "},
        {true, 10, "down begin up drag end "},
        {false, 40, "down up click "},
        {false, 60, "down up "},
    };
    for (const auto& c : cases) {
        dragger->setEnabled(c.draggable);
        swipe({c.distance, 0});
        EXPECT_EQ(std::exchange(log, ""), c.heard) << c.distance;
    }
}

TEST_F(PointerTest, HitsRespectOrderMasksAndGroups) {
    const Ref<Object> back = makePanel("Back", canvas, {400, 400});
    const Ref<Object> window = makeWidget("Window", canvas, {100, 100});
    window->add<RectMask>();
    const Ref<CanvasGroup> group = window->add<CanvasGroup>();
    const Ref<Object> front = makePanel("Front", window, {400, 400});
    front->add<Button>();

    group->setAlpha(0);
    // A group faded out completely still receives taps.
    EXPECT_EQ(pointer().tapReceiver(middle), front);
    // The front panel extends this far, but the mask ends at 50 from the middle.
    EXPECT_EQ(pointer().hitTest(middle + Vec2(60, 0)), back);
    group->setInteractable(false);
    EXPECT_EQ(pointer().hitTest(middle), front);
    // A group that is not interactable still blocks: the tap gets no receiver instead of falling
    // through to the panel behind.
    EXPECT_FALSE(pointer().tapReceiver(middle));
    group->setBlocksRaycasts(false);
    EXPECT_EQ(pointer().hitTest(middle), back);
    group->setBlocksRaycasts(true);
    // Scaled to no width, the panel has no area left to hit.
    front->transform().setLocalScale({0, 1});
    EXPECT_EQ(pointer().hitTest(middle), back);
}

TEST_F(PointerTest, WorldSpritesAreHitInDrawingOrder) {
    Object::create("Camera")->add<Camera>();
    // The sorting order sits on a child's sprite, while the hit area is on the figure, so the test
    // has to find the order through the child.
    const auto addFigure = [](int order) {
        const Ref<Object> figure = Object::create("Figure");
        Object::create("Body", figure)->add<SpriteRenderer>()->setSortingOrder(order);
        figure->add<HitArea>()->setArea(Rect{-1, -1, 2, 2});
        return figure;
    };
    const Ref<Object> nearer = addFigure(1);
    // Created later but drawn earlier, so a choice by order of creation would pick the wrong
    // figure.
    addFigure(0);
    const Ref<Object> panel = makePanel("Panel", canvas, {50, 50});
    EXPECT_EQ(pointer().hitTest(middle), panel);
    // Beside the panel but still on the figures, whose areas end somewhere between 90 and 110
    // pixels from the middle.
    EXPECT_EQ(pointer().hitTest(middle + Vec2(90, 0)), nearer);
    EXPECT_FALSE(pointer().hitTest(middle + Vec2(110, 0)));
}

TEST_F(PointerTest, AButtonLooksItsStateAndSurvivesItsOwnClick) {
    const auto pressed = std::make_shared<Sprite>();
    const Ref<Object> object = makePanel("Button", canvas, {100, 100});
    const auto button = addConfigured<Button>(object, "{'pressedLook': {'sprite': 'down'}}", {{"down", pressed}});
    // The handler destroys the button while its own click is being delivered.
    button->onClick().add([object] { object->destroyImmediately(); });

    pressAt(middle);
    step();
    EXPECT_EQ(button->image()->shownSprite(), pressed);
    // Outside the button, which reaches 50 from its middle, so the pressed look must end although
    // the pointer is still down.
    movePointerTo(middle + Vec2(80, 0));
    step();
    EXPECT_FALSE(button->image()->shownSprite());

    // Disabled between press and release, so the release over the button must not click, and the
    // object survives.
    button->setInteractable(false);
    releaseAt(middle);
    step();
    ASSERT_TRUE(object);
    EXPECT_NE(button->look().tint, Color::white());

    button->setInteractable(true);
    tapAt(middle);
    // Both taps come before the next frame, so the second one must cope with the button being
    // gone.
    tapAt(middle);
    step();
    EXPECT_FALSE(object);
}

TEST_F(PointerTest, ASliderJumpsToAPressAndFollowsADrag) {
    const Ref<Object> object = makePanel("Slider", canvas, {200, 40});
    const Ref<Object> handle = makePanel("Handle", object, {40, 40});
    const auto slider = addConfigured<Slider>(object, "{'handle': 'Handle', 'maxValue': 100, 'wholeNumbers': true}");
    std::vector<float> heard;
    slider->onValueChanged().add([&](float value) { heard.push_back(value); });

    // This is 110.4 of 200 along the slider, or 55.2, which whole numbers turn into 55. The handle
    // then sits 10 right of the middle.
    tapAt(middle + Vec2(10.4f, 0));
    // This press is on the handle, off its centre.
    swipe({4, 0});
    swipe({500, 0});
    // The drag keeps the distance between pointer and handle: 10 + 4 gives 57, not a jump to the
    // 52 under the pointer. Pressing the handle reports nothing by itself, and the last swipe is
    // held at the maximum.
    EXPECT_EQ(heard, (std::vector<float>{55, 57, 100}));
    EXPECT_EQ(centreOf(*handle), middle + Vec2(100, 0));
}

TEST_F(PointerTest, AFlingCoastsAndAPullSpringsBackWhilePaused) {
    engine().clock().setTimeScale(0);
    const Ref<ScrollRect> scroll = makeScrollRect();
    const auto offset = [&] { return scroll->content()->transform().anchoredPosition().y; };

    pressAt(middle);
    movePointerTo(middle - Vec2(30, 100));
    step();
    // A pull of 100 past the top is resisted, so the content follows only part of the way.
    EXPECT_GT(offset(), -60);
    EXPECT_LT(offset(), -10);
    releaseAt(middle - Vec2(30, 100));
    step(20);
    // The sideways part of the pull leaves no trace either.
    EXPECT_EQ(scroll->content()->transform().anchoredPosition(), Vec2(0));

    pressAt(middle);
    movePointerTo(middle + Vec2(0, 100));
    step();
    // Within its range the content follows the pointer exactly.
    EXPECT_EQ(offset(), 100);
    releaseAt(middle + Vec2(0, 100));
    step(100);
    // The release leaves the content coasting well beyond the 100 it was dragged, and it comes to
    // rest by itself.
    EXPECT_GT(offset(), 300);
    EXPECT_EQ(scroll->velocity(), Vec2(0));
}

TEST_F(PointerTest, WheelBarAndContentKeepInStep) {
    const Ref<ScrollRect> scroll = makeScrollRect();
    const Ref<Scrollbar> bar = scroll->verticalScrollbar();
    // Starts at a value the scroll view does not report here, so the zeros expected below must
    // really have been sent.
    Vec2 reported(-1);
    scroll->onValueChanged().add([&](Vec2 position) { reported = position; });

    engine().input().push({InputEvent::Kind::Wheel, middle, {0, -100}});
    step();
    // Position 0 is the bottom. The bar shows the same value, and its size is the visible share,
    // 300 of 1000.
    EXPECT_EQ(reported, Vec2(0, 0));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FLOAT_EQ(bar->size(), 0.3f);

    tapAt(centreOf(bar->object()));
    step();
    EXPECT_NEAR(reported.y, 0.5, 0.001);

    // Now shorter than the window, the content must return to the top, and the bar hides as there
    // is nothing to scroll.
    scroll->content()->transform().setSize({200, 100});
    step(30);
    EXPECT_EQ(scroll->content()->transform().anchoredPosition(), Vec2(0));
    EXPECT_FALSE(bar->object().activeSelf());
}

}  // namespace

}  // namespace vesper
