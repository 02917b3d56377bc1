/*
 * Opens dialogs on the title screen and plays taps and back keys at them, checking which dialog
 * reacts, in which frame, and what it announces. Input is queued and takes effect when frames are
 * stepped, so two inputs without a step between them fall into the same frame. The helpers of the
 * fixture open a dialog, send input, and gather the opened, closing and closed events in one
 * string, whose order the tests compare.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "support/TitleTest.h"
#include "support/Widgets.h"
#include "ui/dialogs/CommonDialogs.h"
#include "ui/dialogs/UIController.h"

namespace vesper {
namespace {

class Dialogs : public TitleTest {
protected:
    Ref<CommonYesNoDialog> ask() { return root().showYesNoDialog("Title", "Message"); }

    Ref<CommonYesNoDialog> askAndWait() {
        const Ref<CommonYesNoDialog> dialog = ask();
        EXPECT_TRUE(stepUntil([&] { return dialog->opened(); }, 10));
        return dialog;
    }

    // Works for dialogs and panels alike. The functions write to the fixture, so they can still
    // report after the caller has let go of the source.
    void record(auto& source) {
        source.actionOnOpened().add([this] { events += "opened "; });
        source.actionOnClosing().add([this] { events += "closing "; });
        source.actionOnClosed().add([this] { events += "closed "; });
    }

    void pressBack() {
        engine().input().push({.kind = InputEvent::Kind::BackKey});
        // Ten frames are enough for a dialog to finish closing, so callers can check at once that
        // it is gone.
        step(10);
    }

    void tap(const Ref<Button>& button) { tapAt(centreOf(button->object())); }
    // Each dialog brings one background as a child of the dialog root, so this counts those still
    // there, fading ones included.
    std::size_t backgrounds() { return root().dialogRoot()->children().size(); }

    std::string events;
};

TEST_F(Dialogs, StackedOnesAnswerTheBackKeyNewestFirstEvenWhilePaused) {
    for (const float timeScale : {1.f, 0.f}) {
        // At a time scale of 0 the game stands still, but dialogs must open and close all the
        // same.
        engine().clock().setTimeScale(timeScale);
        const auto lower = ask();
        const auto upper = askAndWait();

        pressBack();
        // A Ref to a destroyed object tests as false, so this says that only the upper dialog has
        // gone.
        EXPECT_TRUE(lower && !upper);
        EXPECT_EQ(backgrounds(), 1u);
        pressBack();
        EXPECT_FALSE(root().hasDialogs());
        EXPECT_EQ(backgrounds(), 0u);
        EXPECT_FALSE(engine().quitRequested());
    }
}

TEST_F(Dialogs, OnceGoneItLeavesTheNextTapOrBackKeyToTheDialogBeneath) {
    constexpr Vec2 outside{375, 20};
    for (const bool byTap : {true, false}) {
        SCOPED_TRACE(byTap ? "tap" : "back key");
        const auto lower = askAndWait();
        const auto upper = askAndWait();
        tapAt(outside);
        step();
        ASSERT_TRUE(upper->closing());
        tapAt(outside);
        step();
        EXPECT_FALSE(lower->closing()) << "while the upper one is still seen, its background takes the tap";

        // The wait ends on whichever comes first, so a dialog that is invisible but still present
        // is caught by the next check.
        ASSERT_TRUE(stepUntil([&] { return !upper || upper->canvasGroup()->alpha() == 0; }, 10));
        EXPECT_FALSE(upper) << "it goes in the frame in which it vanishes";
        EXPECT_EQ(backgrounds(), 2u) << "its background is still fading";
        if (byTap) {
            tapAt(outside);
        } else {
            engine().input().push({.kind = InputEvent::Kind::BackKey});
        }
        step();
        EXPECT_TRUE(lower->closing());
        step(10);
        EXPECT_FALSE(root().hasDialogs());
    }
}

TEST_F(Dialogs, TwoTapsInAFrameDoOneThing) {
    const auto dialog = askAndWait();
    // Returning false keeps the dialog open, so that further taps can be tried on it.
    const auto answer = [this](const char* word) {
        return [this, word] {
            events += word;
            return false;
        };
    };
    dialog->actionOnYes().add(answer("yes"));
    dialog->actionOnNo().add(answer("no"));

    // There is no step between the three taps, so they arrive in one frame and only the first may
    // act.
    tap(dialog->positiveButton());
    tap(dialog->negativeButton());
    tap(dialog->frame()->closeButton());
    step();
    EXPECT_EQ(events, "yes");
    EXPECT_FALSE(dialog->closing());

    // This joins the earlier function instead of replacing it: the first adds "yes" again and
    // returns false, then this one returns true and the dialog closes.
    dialog->actionOnYes().add([] { return true; });
    tap(dialog->positiveButton());
    step();
    EXPECT_EQ(events, "yesyes");
    EXPECT_TRUE(dialog->closing()) << "the last function decides";
}

TEST_F(Dialogs, OnlyATapOutsideAnOpenAndClosableOneClosesIt) {
    const auto dialog = ask();
    const auto closesAt = [&](Vec2 point) {
        tapAt(point);
        step();
        return dialog->closing();
    };
    constexpr Vec2 outside{375, 20};

    // After a single frame the dialog is still opening, and a tap outside must not count yet.
    step();
    EXPECT_FALSE(closesAt(outside));
    step(10);
    EXPECT_FALSE(closesAt(centreOf(dialog->object())));
    dialog->setClosable(false);
    EXPECT_FALSE(closesAt(outside));
    // The back key is refused as well while closing is barred; otherwise the last tap would find
    // no dialog.
    pressBack();
    dialog->setClosable(true);
    EXPECT_TRUE(closesAt(outside));
}

TEST_F(Dialogs, OneForcedShutAtOnceStillOpensFirstAndOneDestroyedSaysNothing) {
    record(*ask());
    // No frame has passed since ask(), so the dialog is told to close before it has opened. It
    // leaves the list at once, yet its events follow: closing at the call, then opened and closed
    // as the frames run.
    root().closeAllDialogs();
    EXPECT_FALSE(root().hasDialogs());
    step(20);
    EXPECT_EQ(events, "closing opened closed ");
    EXPECT_EQ(backgrounds(), 0u);

    events.clear();
    record(*askAndWait());
    // Destroying skips the closing events, unlike closeAllDialogs().
    root().destroyAllDialogs();
    step();
    EXPECT_EQ(events, "");
    EXPECT_EQ(backgrounds(), 0u);
    pressBack();
    EXPECT_TRUE(engine().quitRequested()) << "the title has the back key again";

    askAndWait()->startClose();
    step(20);
    EXPECT_EQ(backgrounds(), 0u) << "a dim whose dialog has gone goes too";
}

TEST_F(Dialogs, AStatusIsSharedOrSaysWhyNotAndStaysUsable) {
    const auto dialog = root().createDialog(R::load<AbstractDialog>("commons:TestStatusDialog"));
    const auto share = [&] {
        // Gives the dialog time to open before its button is tapped.
        step(10);
        tapAt(centreOf(*dialog->object().find("Share")));
        step();
        // Sharing locks the dialog from the next frame until it is done, and it must be released
        // after a failure too.
        EXPECT_FALSE(dialog->interactable());
        EXPECT_TRUE(stepUntil([&] { return dialog->interactable(); }, 20));
    };

    share();
    EXPECT_EQ(root().dialogs().size(), 1u);
    ASSERT_EQ(testPlatform.device().shares.size(), 1u);
    EXPECT_TRUE(testPlatform.device().shares[0].imagePath.ends_with("Share/Status.png"));

    // With the disk full the picture cannot be written, so the second attempt opens another dialog
    // on top instead of sharing.
    testPlatform.files().fillDisk();
    share();
    takeErrors();
    EXPECT_EQ(root().dialogs().size(), 2u);
}

TEST_F(Dialogs, APanelThatIsInterruptedDropsTheRestOfItsMove) {
    const auto panel = spawn<AnimatorUIController>("TestPanel", &root().object());
    EXPECT_TRUE(panel->opened());
    // Closed before recording starts, so this closing does not show up in the events.
    panel->close(true);
    record(*panel);

    panel->open();
    step(2);
    // The opening is cut short after two frames and so never reports "opened"; the only one in the
    // string comes from the second open().
    panel->close();
    EXPECT_TRUE(run(panel->createWaitForEndTransitionTask()));
    EXPECT_FALSE(panel->object().activeSelf());
    panel->open();
    EXPECT_TRUE(run(panel->createWaitForEndTransitionTask()));
    EXPECT_EQ(events, "closing closed opened ");
}

}  // namespace
}  // namespace vesper
