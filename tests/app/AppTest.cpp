/*
 * Checks the app's global services against a test engine whose frames advance when a test says so.
 * Input is queued and then handled by a step, so what a test reads next is the state right after
 * that frame. The cases cover the back key, singletons, delayed actions, statistics, the error
 * log, the frame lock and edge swipes.
 */
#include "app/App.h"

#include "app/Gesture.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "ui/base/FrameExclusion.h"

namespace vesper {

namespace {

class Application : public EngineTest {
protected:
    Application() { App::getInstance(); }

    // Takes the point as a fraction of the screen and scales it to pixels. The step gives each
    // event a frame of its own, so a press and its release never share one.
    void send(InputEvent::Kind kind, Vec2 viewportPoint = {}) {
        engine().input().push({kind, viewportPoint * engine().screenSize()});
        step();
    }
};

// A back key handler that counts its calls. Returning true from `onBack` takes the handler off the
// stack, and false keeps it there.
struct Screen {
    bool onBack() {
        ++presses;
        return closes;
    }

    bool closes;
    int presses = 0;
};

struct Counter final : SingletonComponent<Counter> {};

TEST_F(Application, OnlyTheNewestHandlerGetsTheBackKey) {
    Screen scene{false}, dialog{true};
    App::addBackKeyAction({&scene, &Screen::onBack});
    App::addBackKeyAction({&dialog, &Screen::onBack});
    // Adding a handler again is not ignored: the dialog is on the stack twice and takes two
    // presses before the scene gets the other two.
    App::addBackKeyAction({&dialog, &Screen::onBack});

    for (int press = 0; press < 4; ++press) send(InputEvent::Kind::BackKey);
    EXPECT_EQ(dialog.presses, 2);
    EXPECT_EQ(scene.presses, 2);
    // The dialog's entries went with its own presses, so there is nothing left to remove.
    EXPECT_FALSE(App::removeBackKeyAction({&dialog, &Screen::onBack}));
    EXPECT_TRUE(App::removeBackKeyAction({&scene, &Screen::onBack}));
    send(InputEvent::Kind::BackKey);
    EXPECT_EQ(scene.presses, 2);
}

TEST_F(Application, ADroppedServiceIsMadeAgainButADestroyedOneIsNot) {
    EXPECT_FALSE(Counter::destroy());
    const Ref<Counter> first = Counter::instance();
    EXPECT_EQ(Counter::instance(), first);

    EXPECT_TRUE(Counter::destroy());
    const Ref<Counter> second = Counter::instance();
    // The replacement exists at once, and the dropped service is gone after the next frame.
    EXPECT_NE(second, first);
    step();
    EXPECT_FALSE(first);
    EXPECT_EQ(Counter::instance(), second);

    // Destroying the object itself, unlike `destroy()`, leaves the service unavailable until the
    // engine restarts.
    second->object().destroyImmediately();
    EXPECT_FALSE(Counter::instance());
    restartEngine();
    EXPECT_TRUE(Counter::instance());
}

TEST_F(Application, DelayedActionsWaitForScaledTime) {
    std::string trace;
    engine().clock().setTimeScale(0);
    AbstractBehaviour::delayedAction([&] { trace += "soon "; });
    AbstractBehaviour::delayedAction([&] { trace += "late"; }, 0.1f);
    // Queued last but run first. At time scale 0 the action without a delay still runs, while the
    // one with 0.1 seconds waits for the scale to return.
    App::start({}, [&] { trace += "now "; });
    step(10);
    EXPECT_EQ(trace, "now soon ");

    engine().clock().setTimeScale(1);
    step(2);
    EXPECT_EQ(trace, "now soon late");
}

TEST_F(Application, StatisticsKeepTheWorstReading) {
    testPlatform.device().memory = {.heap = 3 << 20, .mapped = 1 << 20};
    step(6, 0.25);
    testPlatform.device().memory = {.heap = 1 << 20, .mapped = 2 << 20};
    // Frames of 0.125 seconds give 8 per second; the earlier ones of 0.25 gave 4, which holds the
    // minimum below 6.
    step(24, 0.125);

    const App::Stats& stats = App::stats();
    EXPECT_EQ(stats.fps(), 8);
    EXPECT_LT(stats.fpsMin(), 6);
    EXPECT_EQ(std::tuple(stats.managedMemory(), stats.engineMemory(), stats.totalMemory()), std::tuple(1, 2, 3));
    // The largest total is a reading that occurred, 3 + 1 = 4, and not the sum of the separate
    // maxima, 3 + 2.
    EXPECT_EQ(std::tuple(stats.managedMemoryMax(), stats.engineMemoryMax(), stats.totalMemoryMax()),
              std::tuple(3, 2, 4));
}

TEST_F(Application, OnlyTheFirstHundredErrorsAreCaptured) {
    App::onLogMessage("a", "here", LogLevel::Error);
    App::onLogMessage("ignored", "", LogLevel::Warning);
    App::onLogMessage("b", "", LogLevel::Error);
    // The warning takes no index, so "b" follows "a" as number 1.
    EXPECT_EQ(App::logMessageCache(),
              "<<< Index: 0 >>>\n[Type]\nError\n\n[Condition]\na\n\n[StackTrace]\nhere\n"
              "<<< Index: 1 >>>\n[Type]\nError\n\n[Condition]\nb\n\n[StackTrace]\n");

    for (int i = 0; i < 200; ++i) App::onLogMessage("more", "", LogLevel::Error);
    EXPECT_EQ(App::logMessageCount(), 100U);
    App::clearLogMessages();
    EXPECT_TRUE(App::logMessages().empty() && App::logMessageCache().empty());
}

TEST_F(Application, OneActionPassesEachFrame) {
    FrameExclusion cell = FrameExclusion::sharedExclusion().getChild();
    FrameExclusion neighbour = cell.getChild();
    // In the first frame the root grants nobody, but a new child starts at its count.
    EXPECT_FALSE(FrameExclusion::getSharedLock());
    EXPECT_TRUE(cell.getLock());

    step();
    // The cell that has taken the frame may ask again within it, but its child and the root are
    // refused.
    EXPECT_TRUE(cell.getLock());
    EXPECT_TRUE(cell.getLock());
    EXPECT_FALSE(neighbour.getLock());
    EXPECT_FALSE(FrameExclusion::getSharedLock());

    step();
    // The root's lock is granted once a frame, and then the cell is refused too.
    EXPECT_TRUE(FrameExclusion::getSharedLock());
    EXPECT_FALSE(FrameExclusion::getSharedLock());
    EXPECT_FALSE(cell.getLock());
}

TEST_F(Application, ASwipeMustLeaveItsEdge) {
    Object::create("Camera")->add<Camera>();
    Gesture::getInstance();
    const struct {
        float from, to;
        bool swiped;
    } cases[] = {{0.9f, 0.8f, true}, {0.9f, 0.88f, false}, {0.5f, 0.2f, false}};
    // The second case moves just 0.02, and the third moves far but starts in the middle of the
    // screen. A swipe is reported in the frame of the release and is gone a step later.
    for (const auto& c : cases) {
        send(InputEvent::Kind::PointerDown, {0.5f, c.from});
        send(InputEvent::Kind::PointerUp, {0.5f, c.to});
        EXPECT_EQ(Gesture::swipedEdge(Gesture::Edge::Top), c.swiped) << c.from << " to " << c.to;
        step();
        EXPECT_FALSE(Gesture::swipedEdge(Gesture::Edge::Top));
    }
}

}  // namespace

}  // namespace vesper
