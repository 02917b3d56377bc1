/*
 * Checks the components that fit scenery and widgets to the screen, the camera or their parent.
 * The fixture fixes the screen and the camera, and with them the width of the view in world units,
 * from which the expected copies, edges and offsets follow. The tests change one input, such as a
 * scale, the camera's position or the clock, and step the engine before reading the result,
 * because the components do their work during a frame.
 */
#include "GameTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "support/EngineTest.h"
#include "support/Widgets.h"
#include "ui/layout/AdapterLayout.h"
#include "ui/layout/DisplayHelpers.h"
#include "ui/layout/LoopingBackground.h"
#include "ui/layout/Scalers.h"
#include "ui/layout/SceneryMotion.h"

namespace vesper {
namespace {

class LayoutAdaptersTest : public EngineTest {
protected:
    LayoutAdaptersTest() : EngineTest(registerGameTypes) {
        // Six units across.
        engine().setScreenSize({600, 1200});
        // The view is twice this size in height, 12 units, and 600 / 1200 of that in width, so it
        // reaches 3 units to either side of the camera.
        camera->setOrthographicSize(6);
    }

    // A strip is as wide as its pixels divided by 100, times its scale: 400 pixels at scale 0.5
    // make 2 units. The sprite is set before the background component is added, since the copies
    // are counted from its width.
    static Ref<LoopingBackground> makeStrip(float pixels, float pivot = 0.5f, float scale = 1) {
        const auto sprite = std::make_shared<Sprite>();
        sprite->size = {pixels, 100};
        sprite->pivot.x = pivot;
        const Ref<Object> object = Object::create("Strip");
        object->transform().setLocalScale(Vec2(scale));
        object->add<SpriteRenderer>()->setSprite(sprite);
        return object->add<LoopingBackground>();
    }

    Ref<Camera> camera = Object::create("Camera")->add<Camera>();
    Ref<Object> canvas = makeCanvas();
};

TEST_F(LayoutAdaptersTest, AnAdapterFillsItselfWithScaledChildren) {
    // With fit, the width is the room divided by the scale, 300 / 2 = 150. Without it the child
    // gets its preferred 120, all of the room if it is flexible, and never less than its minimum
    // of 100, even in a room of 50. A scale of zero cannot be divided by, and the child keeps its
    // 7.
    const struct {
        float room, scale;
        bool fit;
        float flexible, width;
    } cases[] = {{300, 2, true, 0, 150},
                 {300, 1, false, 0, 120},
                 {300, 1, false, 1, 300},
                 {50, 1, false, 1, 100},
                 {300, 0, true, 0, 7}};
    for (const auto& c : cases) {
        const Ref<Object> parent = makeWidget("Adapter", canvas, {c.room, 80});
        addConfigured<AdapterLayout>(parent, "{'horizontal': true}")->setFit(c.fit);
        const Ref<Object> child = makeWidget("Child", parent, {7, 9});
        child->transform().setPivot({0, 0.5f});
        child->transform().setLocalScale({c.scale, 1});
        addConfigured<LayoutElement>(child, "{'minWidth': 100, 'preferredWidth': 120}")->setFlexibleWidth(c.flexible);
        step();
        EXPECT_EQ(child->transform().size(), Vec2(c.width, 9));
        // The child's pivot is on its left edge, so centring has to allow for the pivot and the
        // scale.
        EXPECT_NEAR(centreOf(*child).x, centreOf(*parent).x, 0.01);
        EXPECT_EQ(preferredSize(*parent, Axis::Horizontal), 120 * c.scale);
    }
}

TEST_F(LayoutAdaptersTest, ScalersFollowTheScreenAndTheParent) {
    const Ref<Object> stage = Object::create("Stage");
    addConfigured<ScalerByAspectRatio>(stage, "{'size': [9, 16], 'updateAlways': true}")->setTargetCamera(camera);
    const struct {
        Vec2 screen;
        float scale;
    } cases[] = {{{900, 1600}, 1}, {{300, 400}, 32.f / 27}, {{900, 1950}, 16 / 19.5f}};
    // The scale is the screen's aspect over 9:16, as in (900 / 1950) / (9 / 16) = 16 / 19.5. A
    // screen of 3:4 would give 4 / 3 by that rule; the expected 32 / 27 is what 2:3 gives, so wide
    // screens are held there.
    for (const auto& c : cases) {
        engine().setScreenSize(c.screen);
        step();
        EXPECT_NEAR(stage->transform().localScale().x, c.scale, 0.0001);
    }

    const Ref<Object> half = Object::create("Half", makeWidget("Parent", canvas, {400, 300}));
    half->transform().setLocalScale(Vec2(0.5f));
    half->add<ScaledRectTransformAdjuster>()->adjust();
    // At half scale the object must be twice its parent's size to cover it.
    EXPECT_EQ(half->transform().size(), Vec2(800, 600));
}

TEST_F(LayoutAdaptersTest, AStripHasJustEnoughCopies) {
    // The copies are the view's width over the strip's, rounded up: 6 / 4 gives 2 and 6 / 2 gives
    // 3. With the strip itself that leaves one picture to spare while it scrolls. A pivot outside
    // the picture, no width or no scale gives no copies.
    const struct {
        float pixels, pivot, scale;
        std::size_t copies;
    } cases[] = {{400, 0.5f, 1, 2}, {400, 0.5f, 0.5f, 3}, {400, -0.1f, 1, 0}, {0, 0.5f, 1, 0}, {400, 0.5f, 0, 0}};
    for (const auto& c : cases) {
        const Ref<LoopingBackground> strip = makeStrip(c.pixels, c.pivot, c.scale);
        step(3);
        EXPECT_EQ(strip->object().getAllInChildren<SpriteRenderer>().size(), c.copies + 1)
            << c.pixels << " " << c.scale;
    }
}

TEST_F(LayoutAdaptersTest, AStripThatIsRescaledStillCoversTheViewAndStepsByWholePictures) {
    const Ref<LoopingBackground> strip = makeStrip(1000, 0.5f, 1.5f);
    step();
    // The copies were counted for a picture 15 units wide, and now each is only 10.
    strip->transform().setLocalScale(Vec2(1));
    for (float x = 0; x < 30; ++x) {
        camera->transform().setPosition({x, 0});
        step();
        EXPECT_LE(strip->object().get<SpriteRenderer>()->bounds().left(), x - 3) << x;
        EXPECT_GE(strip->rightEndObject().get<SpriteRenderer>()->bounds().right(), x + 3) << x;
        // The remainder is taken to the nearest multiple, so a position just below 10 comes out
        // near 0 and not near 10.
        EXPECT_NEAR(std::remainder(strip->transform().position().x, 10), 0, 0.001) << x;
    }
}

TEST_F(LayoutAdaptersTest, SceneryKeepsUpWithTheCamera) {
    const Ref<LoopingBackground> strip = makeStrip(400);
    const Ref<Object> hills = Object::create("Hills");
    hills->add<BackgroundLayer>()->setRatio(0.25f);
    step();
    for (const float x : {1.5f, 4.f, 7.f, 10.f, 7.f, 4.f, 1.f, -2.f}) {
        camera->transform().setPosition({x, 0});
        step();
        EXPECT_LE(strip->leftEndPosition(), -3) << x;
        EXPECT_GE(strip->rightEndPosition(), 3) << x;
        // A ratio of 0.25 lets the layer pass at a quarter of the camera's speed: with the camera
        // at 4 it stands at 3, one unit behind.
        EXPECT_EQ(hills->transform().position().x, x * 0.75f);
    }
}

TEST_F(LayoutAdaptersTest, APauseStopsDriftButNotUnscaledParticles) {
    const Ref<Object> mist = Object::create("Mist");
    const Ref<MeshRenderer> mesh = mist->add<MeshRenderer>();
    mist->add<ScrollingObject>()->setVelocity({1, 0});
    mist->add<UVScrollingObject>()->setVelocity({2, 0});
    const auto sparks = addConfigured<ParticleSystem>(Object::create("Sparks"), "{'rate': 40, 'loop': true}");
    sparks->object().add<UnscaledTimeParticleSystem>();

    engine().clock().setTimeScale(0);
    step(10);
    EXPECT_EQ(mist->transform().position().x, 0);
    EXPECT_FALSE(sparks->emitter().particles().empty());
    engine().clock().setTimeScale(1);
    // Ten frames make half a second, so a speed of 1 moves the object by 0.5 and a speed of 2
    // shifts the texture by 1. Any drift during the pause would show up here as well.
    step(10);
    EXPECT_NEAR(mist->transform().position().x, 0.5, 0.01);
    EXPECT_NEAR(mesh->mesh().vertices.front().uv0.x, 1, 0.02);
}

TEST_F(LayoutAdaptersTest, ColoursReachTheTargetsThatAreLeft) {
    const Ref<Object> source = makePanel("Source", canvas, {1, 1});
    makePanel("Gone", source, {1, 1});
    const Ref<Image> image = makePanel("Image", source, {1, 1})->get<Image>();
    const Ref<SpriteRenderer> sprite = Object::create("Sprite", source)->add<SpriteRenderer>();
    addConfigured<ColorSync>(source, "{'targets': ['Gone', 'Image'], 'targetRenderers': ['Sprite']}");
    // The target goes after the names have been resolved, so the sync is left holding a dead
    // reference that it has to pass over.
    source->find("Gone")->destroyImmediately();
    Object::create("WithoutSource")->add<RendererColorSync>();

    source->get<Image>()->setColor(Color::clear());
    step();
    EXPECT_EQ(image->color(), Color::clear());
    EXPECT_EQ(sprite->color(), Color::clear());
}

}  // namespace

}  // namespace vesper
