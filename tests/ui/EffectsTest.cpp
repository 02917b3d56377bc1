/*
 * Runs timed widget effects in a live engine and looks at them between frames: what releases a
 * waiter, how full a gauge is, where two sliding pages stand and what a tap would reach. A change
 * is started, a counted number of frames passes, and the state is checked midway as well as at the
 * end, so the expected numbers hang on the frame length and the durations. A Ref reads as false
 * once its object is gone, which is how the end of an effect is seen.
 */
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/pointer/PointerSystem.h"
#include "support/TitleTest.h"
#include "support/Widgets.h"
#include "ui/effects/AnimatorEffect.h"
#include "ui/effects/Gauge.h"
#include "ui/effects/GuideFilter.h"
#include "ui/effects/SwitchingContent.h"

namespace vesper {
namespace {

using UiEffects = TitleTest;

TEST_F(UiEffects, AnEffectReleasesEachWaiterAtItsMomentOrWhenItEnds) {
    const auto effect = spawn<AnimatorEffect>("TestEffect");
    ASSERT_TRUE(run(effect->createWaitForHitCountTask(2)));
    EXPECT_FALSE(effect->readyToNext());
    ASSERT_TRUE(run(effect->createWaitForNextTask()));
    EXPECT_EQ(effect->hitCount(), 2u);
    ASSERT_TRUE(run(effect->createWaitForHitCountTask(3)));
    EXPECT_FALSE(effect);

    const auto loop = spawn<AnimatorEffect>("TestLoopingEffect");
    EXPECT_FALSE(run(loop->createWaitForStableTask(), 15));
    EXPECT_TRUE(run(loop->createWaitForStableTask(), 15));
    EXPECT_FALSE(run(loop->createWaitForExitTask(), 50));
}

TEST_F(UiEffects, AGaugeMovesFromWhatItShowsEvenWhilePaused) {
    engine().clock().setTimeScale(0);
    const auto gauge = makePanel("Gauge", &root().object(), {100, 10})->add<Gauge>();
    gauge->setDuration(0.2f);
    gauge->setValue(-0.2f);
    step();
    EXPECT_EQ(gauge->image()->fillAmount(), 0);

    // Values are held between 0 and 1, and NaN counts as 0. Two frames are half of the 0.2 seconds
    // and bring the fill to 0.5; the next move starts from there and stands at 0.25 after two
    // more.
    gauge->setValue(1.5f);
    step(2);
    gauge->setValue(std::nanf(""));
    step(2);
    EXPECT_NEAR(gauge->image()->fillAmount(), 0.25f, 1e-4);
    step(3);
    EXPECT_TRUE(gauge->finished());
}

TEST_F(UiEffects, PagesSlideBothWaysAndASlideEndsWithItsPage) {
    const auto pages = makeWidget("Pages", &root().object(), {100, 100})->add<SwitchingContent>();
    const Ref<Object> first = makeWidget("First", &pages->object(), {});
    const Ref<Object> second = makeWidget("Second", &pages->object(), {});
    EXPECT_TRUE(pages->push(first, true));
    EXPECT_FALSE(pages->push(first));

    pages->push(second);
    step(5);
    EXPECT_NEAR(first->transform().anchorMin().x, -0.5f, 0.01);
    EXPECT_NEAR(second->transform().anchorMin().x, 0.5f, 0.01);
    step(8);
    EXPECT_FALSE(first->activeSelf() || pages->isInTransition());

    pages->pop();
    step(3);
    // The page pushed here is still sliding out. If the pop ran on to its end regardless, it would
    // switch the page off again.
    pages->push(second);
    step(13);
    EXPECT_TRUE(second->activeSelf()) << "it was called back while sliding out";
    EXPECT_FALSE(first->activeSelf() || pages->isInTransition());

    pages->pop();
    step(2);
    EXPECT_TRUE(first->activeSelf() && second->transform().anchorMin().x > 0);
    // A reset in the middle of a slide ends the slide and leaves nothing to pop.
    pages->init();
    step(3);
    EXPECT_FALSE(pages->isInTransition() || pages->pop());
}

TEST_F(UiEffects, TheSpotlightLetsTapsThroughOnlyItsSettledHole) {
    const Ref<Object> target = makePanel("Target", &root().object(), {200, 100}, {100, -200});
    const Ref<Object> other = makePanel("Other", &root().object(), {200, 100}, {-200, -200});
    const auto filter = spawn<GuideFilter>("GuideFilter", &root().object());
    const auto reaches = [](const Ref<Object>& object) {
        return engine().get<PointerSystem>().hitTest(centreOf(*object)) == object;
    };

    filter->setTarget(target);
    step(2);
    EXPECT_FALSE(reaches(target));
    step(10);
    // The centre is worked out anew at each call, so this checks that the hole has followed the
    // target.
    target->transform().setAnchoredPosition({250, 640});
    step();
    EXPECT_TRUE(reaches(target));
    EXPECT_FALSE(reaches(other));

    target->destroy();
    step(10);
    EXPECT_TRUE(reaches(other));
}

}  // namespace
}  // namespace vesper
