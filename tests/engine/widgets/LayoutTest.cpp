/*
 * Checks the sizes and places that layout components give to their children. A test builds a small
 * tree from configured components, runs a frame and compares rects measured from the parent's
 * top-left corner. The sums can be redone by hand from padding, spacing and the sizes asked for.
 * One test also counts how often a child is asked, to show that a settled layout stays at rest.
 */
#include "engine/widgets/layout/Fitters.h"
#include "engine/widgets/layout/GridLayout.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/LineLayout.h"
#include "support/EngineTest.h"
#include "support/Widgets.h"

namespace vesper {
namespace {

/// Like a text: the narrower it is made, the higher it asks to be.
class Wrapping final : public Component, public LayoutProvider {
public:
    LayoutSizes layoutSizes(Axis axis) const override {
        ++asked;
        // The height depends on the current width, 100 for a width of 200, so it comes out right
        // only if the width has been applied before the height is asked for.
        return {.preferred = axis == Axis::Horizontal ? 1000 : 20000 / transform().size().x};
    }

    // Mutable because the counting happens in a const method.
    mutable int asked = 0;
};

class LayoutTest : public EngineTest {
protected:
    /// From the parent's top-left corner, with y counting downward.
    static Rect placeOf(const Ref<Object>& child) {
        const Rect own = child->transform().worldBounds();
        const Rect parent = child->parent()->transform().worldBounds();
        // World y grows upward, so the distance down is the parent's top less the child's.
        return {own.left() - parent.left(), parent.top() - own.top(), own.width, own.height};
    }

    Ref<Object> canvas = makeCanvas();
};

// Padding, two gaps and the fixed child take 70 of the row. At 160 the other two share 90: their
// minimums use 30, and the remaining 60 cover half of what they lack to their preferred sizes,
// giving 60 and 30. At 300 there are 80 to spare, split one to three. At 50 they keep their
// minimums and stick out of the row.
TEST_F(LayoutTest, ARowGivesMinimumThenPreferredThenFlexible) {
    const Ref<Object> row = makeWidget("Row", canvas, {0, 50});
    addConfigured<RowLayout>(row, "{'spacing': 10, 'padding': 5, 'alignment': 'MiddleLeft'}");
    const Ref<Object> fixed = makeWidget("Fixed", row, {40, 20});
    const Ref<Object> first = makeWidget("First", row, {0, 20});
    addConfigured<LayoutElement>(first, "{'minWidth': 20, 'preferredWidth': 100, 'flexibleWidth': 1}");
    // Neither this child nor the hidden one may take up room or add a gap.
    addConfigured<LayoutElement>(makeWidget("Ignored", row, {99, 99}), "{'ignoreLayout': true}");
    makeWidget("Hidden", row, {99, 99})->setActive(false);
    const Ref<Object> second = makeWidget("Second", row, {0, 20});
    addConfigured<LayoutElement>(second, "{'minWidth': 10, 'preferredWidth': 50, 'flexibleWidth': 3}");

    const struct {
        float row, first, second;
    } cases[] = {{50, 20, 10}, {160, 60, 30}, {220, 100, 50}, {300, 120, 110}};
    for (const auto& c : cases) {
        row->transform().setSize({c.row, 50});
        step();
        EXPECT_EQ(placeOf(fixed), (Rect{5, 15, 40, 20}));
        EXPECT_EQ(placeOf(first), (Rect{55, 15, c.first, 20}));
        EXPECT_EQ(placeOf(second), (Rect{65 + c.first, 15, c.second, 20}));
    }
}

TEST_F(LayoutTest, NestedHeightsFollowTheWidthsInOneFrameAndThenRest) {
    const Ref<Object> column = makeWidget("Column", canvas, {300, 0});
    addConfigured<ColumnLayout>(column, "{'stretch': true, 'spacing': 8}");
    addConfigured<SizeFitter>(column, "{'height': 'Preferred'}");
    const Ref<Object> row = Object::create("Row", column);
    row->add<RowLayout>();
    makeWidget("Icon", row, {100, 30});
    const Ref<Wrapping> text = Object::create("Text", row)->add<Wrapping>();
    const Ref<Object> footer = makeWidget("Footer", column, {10, 40});
    step();
    // The icon leaves 200 of the row's 300, so the text becomes 100 high. The footer follows after
    // a gap of 8, and the column ends at 148.
    EXPECT_EQ(placeOf(&text->object()), (Rect{100, 0, 200, 100}));
    EXPECT_EQ(placeOf(footer), (Rect{0, 108, 300, 40}));
    EXPECT_EQ(column->transform().size().y, 148);

    const int asked = text->asked;
    step(3);
    // Frames without a change must not ask the children again.
    EXPECT_EQ(text->asked, asked);

    // A layout element outranks the text, even when it asks for less.
    text->object().add<LayoutElement>()->setPreferredHeight(50);
    footer->destroy();
    // Runs the layout without a frame, so the footer is still awaiting destruction, yet neither it
    // nor its gap may count any more.
    rebuildDirtyLayouts();
    EXPECT_EQ(column->transform().size().y, 50);
}

TEST_F(LayoutTest, AGridWrapsAndAsksForItsRows) {
    const Ref<Object> grid = makeWidget("Grid", canvas, {330, 0});
    addConfigured<GridLayout>(grid, "{'cellSize': [100, 60], 'spacing': [10, 4], 'alignment': 'UpperCenter'}");
    addConfigured<SizeFitter>(grid, "{'height': 'Preferred'}");
    Ref<Object> last;
    for (int i = 0; i < 5; ++i) last = Object::create("Cell", grid);
    step();
    // Three cells and two gaps take 320 of 330, so the fifth cell is the second in the second row.
    // The block as a whole is centred, which starts the short row at 5 as well and puts this cell
    // at 5 + 110.
    EXPECT_EQ(placeOf(last), (Rect{115, 64, 100, 60}));
    // Two rows of 60 and one gap of 4.
    EXPECT_EQ(grid->transform().size().y, 124);
}

// The picture covers its parent rather than fitting inside it: the larger demand decides, and the
// other side sticks out. A frame of 600 by 100 therefore gives 600 by 300.
TEST_F(LayoutTest, AnAspectFitterFollowsItsParent) {
    const Ref<Object> frame = makeWidget("Frame", canvas, {100, 100});
    const Ref<Object> picture = Object::create("Picture", frame);
    addConfigured<AspectFitter>(picture, "{'shape': [2, 1]}");
    step();
    EXPECT_EQ(picture->transform().size(), Vec2(200, 100));
    frame->transform().setSize({600, 100});
    step();
    EXPECT_EQ(picture->transform().size(), Vec2(600, 300));
}

}  // namespace

}  // namespace vesper
