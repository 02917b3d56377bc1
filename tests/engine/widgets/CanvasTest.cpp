/*
 * Follows widgets from their canvas to what is drawn. The tests check how a canvas fits the
 * screen, how masks, groups and sorting shape the composed draw list, when a mesh is rebuilt and
 * what the image types cover. Most of them change a widget, run a frame with step() and then read
 * sizes, batches or colours. Meshes are judged by area and triangle count, not by single vertices.
 */
#include "engine/widgets/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/MeshEffect.h"
#include "engine/widgets/RectMask.h"
#include "support/EngineTest.h"
#include "support/Widgets.h"

namespace vesper {
namespace {

class CountingEffect final : public MeshEffect {
public:
    // Called when a mesh is built, so counting the calls counts the builds. The mesh itself is
    // left as it is.
    void modifyMesh(Mesh&) override { ++runs; }

    int runs = 0;
};

// Adds up half the absolute cross product of two edges per triangle, so winding does not matter.
// Overlapping triangles count twice, which lets an overlap show up as too large an area.
float coveredArea(const Mesh& mesh) {
    float area = 0;
    const std::vector<Vertex> corners = mesh.triangleStream();
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const Vec2 a = corners[i + 1].position - corners[i].position;
        const Vec2 b = corners[i + 2].position - corners[i].position;
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

class CanvasTest : public EngineTest {
protected:
    Ref<Object> canvas = makeCanvas();
};

TEST_F(CanvasTest, CoversEveryScreenInBothModes) {
    const Ref<Object> camera = Object::create("Camera");
    camera->add<Camera>();
    camera->transform().setPosition({30, -4});
    const struct {
        // The canvas divides the screen by the smaller of its ratios to 750 by 1334. For 1500 by
        // 3500 these are 2 and about 2.62, so the result is 750 by 1750.
        Vec2 screen, units;
    } cases[] = {{{375, 667}, {750, 1334}}, {{1500, 3500}, {750, 1750}}, {{1000, 1334}, {1000, 1334}}};
    for (const Canvas::Mode mode : {Canvas::Mode::Overlay, Canvas::Mode::Camera}) {
        canvas->get<Canvas>()->setMode(mode);
        for (const auto& c : cases) {
            engine().setScreenSize(c.screen);
            step();
            EXPECT_EQ(canvas->transform().size(), c.units);
            EXPECT_NEAR(screenRectOf(*canvas).left(), 0, 0.05);
            EXPECT_NEAR(screenRectOf(*canvas).top(), c.screen.y, 0.05);
        }
    }
    // Relies on the camera mode being the last one tried: the canvas then stands where the camera
    // is.
    EXPECT_NEAR(canvas->transform().position().x, 30, 0.001);
}

TEST_F(CanvasTest, GroupsMasksAndSortingReachTheDrawList) {
    const Ref<Object> window = makeWidget("Window", canvas, {100, 100});
    window->add<RectMask>();
    window->add<CanvasGroup>()->setAlpha(0.5f);
    const Ref<Object> popup = makePanel("Popup", window, {300, 300});
    // With its own sorting the popup is drawn last and escapes the window's mask, but it still
    // takes on the window's alpha.
    addConfigured<Canvas>(popup, "{'overrideSorting': true, 'sortingOrder': 1}");
    makePanel("Clipped", window, {300, 300})->add<CanvasGroup>()->setAlpha(0.5f);
    makePanel("Outside", window, {10, 10}, {200, 0});
    step();

    const DrawList& list = engine().get<Renderer>().compose();
    ASSERT_EQ(list.batches().size(), 2u);
    // Two quads of four points: the panel lying wholly outside the mask is left out.
    ASSERT_EQ(list.points().size(), 8u);
    EXPECT_EQ(list.batches()[0].clip, screenRectOf(*window));
    // Two nested groups of one half leave a quarter of 255, rounded to 64. The popup is under one
    // of them and gets 128.
    EXPECT_EQ(list.points().front().color.a, 64);
    EXPECT_EQ(list.batches()[1].clip, screenRectOf(*canvas));
    EXPECT_EQ(list.points().back().color.a, 128);
}

TEST_F(CanvasTest, AMeshIsBuiltOnlyWhenItChanged) {
    const Ref<Object> panel = makePanel("Panel", canvas, {10, 10});
    const Ref<Image> image = panel->get<Image>();
    const Ref<CountingEffect> effect = panel->add<CountingEffect>();
    step();
    // Neither moving a widget nor changing its renderer alpha touches the mesh, so the build of
    // the first frame stays the sole one.
    panel->transform().setAnchoredPosition({5, 5});
    image->setRendererAlpha(0.5f);
    step();
    EXPECT_EQ(effect->runs, 1);

    // Alpha and size both call for a new mesh, but within one frame they share a single build.
    image->setAlpha(0.5f);
    panel->transform().setSize({20, 20});
    step();
    EXPECT_EQ(effect->runs, 2);

    panel->setActive(false);
    // A change made while inactive must not be lost: the mesh is rebuilt once the panel is active
    // again.
    panel->transform().setSize({30, 30});
    panel->setActive(true);
    step();
    EXPECT_EQ(effect->runs, 3);
}

TEST_F(CanvasTest, ImageTypesCoverWhatTheyShould) {
    const auto plain = std::make_shared<Sprite>();
    plain->size = {40, 40};
    const auto framed = std::make_shared<Sprite>(*plain);
    framed->border = {10, 10, 10, 10};
    // A framed sprite gives nine patches, or six when its two borders leave no middle column.
    // Tiles of 40 on 100 by 60 make three columns and two rows, the outer ones cut. Keeping the
    // aspect of a square leaves 60 by 60. A fill of nothing and a negative width yield an empty
    // mesh.
    const struct {
        const char* fields;
        Vec2 size;
        float area;
        std::size_t triangles;
    } cases[] = {
        {"{'sprite': 'framed'}", {100, 60}, 6000, 18},
        {"{'sprite': 'framed'}", {10, 60}, 600, 12},
        {"{'sprite': 'plain', 'preserveAspect': true}", {100, 60}, 3600, 2},
        {"{'sprite': 'plain', 'type': 'Tiled'}", {100, 60}, 6000, 12},
        {"{'type': 'Filled', 'fillAmount': 0.25}", {100, 60}, 1500, 2},
        {"{'type': 'Filled', 'fill': 'Clockwise', 'fillAmount': 0.75}", {100, 60}, 4500, 4},
        {"{'type': 'Filled', 'fill': 'Anticlockwise'}", {100, 60}, 6000, 5},
        {"{'type': 'Filled', 'fillAmount': 0}", {100, 60}, 0, 0},
        {"{'sprite': 'framed'}", {-5, 60}, 0, 0},
    };
    for (const auto& c : cases) {
        const Ref<Object> object = makeWidget("Image", canvas, c.size);
        const Mesh& mesh = addConfigured<Image>(object, c.fields, {{"plain", plain}, {"framed", framed}})->mesh();
        EXPECT_NEAR(coveredArea(mesh), c.area, 0.1) << c.fields;
        EXPECT_EQ(mesh.indices.size() / 3, c.triangles) << c.fields;
    }
}

TEST_F(CanvasTest, CrossFadesRunSideBySideWhilePaused) {
    const Ref<Image> image = makePanel("Panel", canvas, {10, 10})->get<Image>();
    engine().clock().setTimeScale(0);
    image->crossFadeColor(Color::black(), 0.5f);
    image->crossFadeAlpha(0, 1);
    // Half a second of real time ends the colour fade and brings the alpha fade halfway, so
    // neither fade may cancel the other.
    step(2, 0.25);
    EXPECT_EQ(image->rendererColor(), Color::black().withAlpha(0.5f));
}

}  // namespace

}  // namespace vesper
