/*
 * Covers the base of the UI: dialogs, the edges of a component, slots that build a prefab, fades
 * and screenshots of a widget. The tests put their widgets on one canvas and call the component
 * directly, stepping only where the result needs a frame, as with the removal of an object or the
 * writing of a picture. Where no step stands between two calls, the effect is expected at once.
 */
#include "GameTypes.h"
#include "app/App.h"
#include "assets/R.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "support/EngineTest.h"
#include "ui/base/AbstractUIComponent.h"
#include "ui/base/UIBuildParam.h"
#include "ui/effects/Overlay.h"

namespace vesper {

namespace {

class UiBase : public EngineTest {
protected:
    UiBase() : EngineTest(registerGameTypes) { _canvas->add<Canvas>(); }

    Ref<Object> widget(Vec2 size = {100, 60}) {
        const Ref<Object> object = Object::create("Widget", _canvas);
        object->transform().setSize(size);
        return object;
    }

private:
    // Made after the base class has started the engine and before the constructor's body adds the
    // Canvas to it.
    Ref<Object> _canvas = Object::create("Canvas");
};

TEST_F(UiBase, AComponentKeepsOneDialogOpen) {
    const auto owner = widget()->add<AbstractUIComponent>();
    Ref<Component> dialog;
    const auto create = [&] { return dialog = widget()->add<Component>(); };

    // A builder that yields nothing leaves no dialog open, so the next attempt may succeed.
    EXPECT_FALSE(owner->openDialog([] { return Ref<Component>(); }));
    EXPECT_TRUE(owner->openDialog(create));
    const Ref<Component> first = dialog;
    EXPECT_FALSE(owner->openDialog(create));
    // The refused call did not run its builder, which would have replaced the dialog noted here.
    EXPECT_EQ(dialog, first);

    first->object().destroy();
    EXPECT_TRUE(owner->openDialog(create));
}

TEST_F(UiBase, EdgesAreMeasuredFromThePivot) {
    const auto component = widget()->add<AbstractUIComponent>();
    // The pivot is 25 units from the left edge and on the bottom one. With the top at 200 the
    // bottom is at 200 - 60 = 140, the left edge at 10 - 25 and the right edge at 10 + 75.
    component->transform().setPivot({0.25f, 0});
    component->setTop({10, 200});
    EXPECT_EQ(component->bottom(), Vec2(10, 140));
    EXPECT_EQ(component->left(), Vec2(-15, 140));
    EXPECT_EQ(component->right(), Vec2(85, 140));
}

TEST_F(UiBase, ASlotBuildsOnceAndReplacesWhatWasThere) {
    const Ref<Object> anchor = widget();
    const Ref<Object> placeholder = Object::create("Placeholder", anchor);
    UIBuildParam<Overlay> slot(anchor, R::load<Overlay>(R::Prefab::Overlay));

    const Ref<Overlay> first = slot.build();
    EXPECT_EQ(slot.build(), first);
    // The placeholder is gone only after a frame.
    step();
    EXPECT_TRUE(first && !placeholder);

    slot.demolish();
    EXPECT_NE(slot.build(), first);
    EXPECT_FALSE(UIBuildParam<Overlay>().build());
}

TEST_F(UiBase, AFadeIgnoresPausesAndTurnsRoundWithoutAJump) {
    const Ref<Object> object = widget();
    object->add<Image>();
    const Ref<FadeImage> fade = object->add<FadeImage>();
    engine().clock().setTimeScale(0);

    fade->play();
    step(2, 0.25);
    // Half a second into a fade of one second, the way back starts from the alpha reached, 0.5,
    // and not from an end.
    fade->play(true, true);
    EXPECT_EQ(fade->currentColor().a, 0.5f);
    step(4, 0.25);
    EXPECT_FALSE(fade->isPlaying());
    EXPECT_EQ(fade->currentColor(), Color::clear());

    fade->play(Color::white());
    // Stopping a fade takes it straight to its final colour.
    fade->stop();
    EXPECT_EQ(fade->currentColor(), Color::white());

    // A fade whose object is switched off midway ends there, and whoever waits for it goes on.
    fade->play(Color::black());
    step(1, 0.25);
    const auto released = std::make_shared<bool>(false);
    // The routine outlives this lambda, so what it needs is passed as arguments, which are kept
    // with the routine; captures would be lost. It runs on an object of its own, which stays
    // active when the fade's object is switched off.
    Object::create("Waiter")->add<Image>()->startRoutine(
        [](Ref<FadeImage> fade, std::shared_ptr<bool> released) -> Routine {
            co_yield WaitUntil{[fade] { return !fade->isPlaying(); }};
            *released = true;
        }(fade, released));
    object->setActive(false);
    step(2, 0.25);
    EXPECT_FALSE(fade->isPlaying());
    EXPECT_TRUE(*released);
    EXPECT_EQ(fade->currentColor().r, 0.75f);
}

TEST_F(UiBase, AWidgetIsCapturedToAFile) {
    const Ref<Object> area = widget();
    step();
    std::string path;
    App::captureScreenshot(
        *area, -1,
        [&](const AssetPtr<Texture>& texture, const std::string& written) {
            // With -1 passed, the picture is two pixels smaller than the widget in both
            // directions.
            EXPECT_EQ(Vec2(texture->width(), texture->height()), Vec2(98, 58));
            path = written;
        },
        "Share/Status");
    // The callback comes during this frame and writes to a local variable, so the step must be
    // taken before the test ends.
    step();
    EXPECT_EQ(path, *testPlatform.files().directory(AppDirectory::ExternalFiles) + "/Share/Status.png");
    EXPECT_TRUE(testPlatform.files().isFile(path));
}

}  // namespace

}  // namespace vesper
