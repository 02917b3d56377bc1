/*
 * Exercises the life of scene objects and their components: waking, activation, destruction,
 * copying, scene loads, rects and routines. Probes and coroutines append lines to one shared list,
 * and most tests compare that list whole, so a missing, extra or misplaced hook fails them. Taking
 * the list also empties it, so an expectation covers just what happened since the previous take.
 * Effects that must be immediate are checked straight after the call, and deferred ones after
 * step() has run frames.
 */
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace vesper {
namespace {

using Lines = std::vector<std::string>;
// Lives at file level so that a coroutine's local, which has no fixture at hand, can write to it
// too. It outlasts a test, hence the clearing in the fixture's constructor.
Lines heard;

class Probe : public Component {
public:
    Ref<Object> target;
    std::function<void()> whenWoken, whenDestroyed, whenChildrenChanged;

    void fields(Fields& f) override {
        Component::fields(f);
        // The copying test needs this reference listed among the fields, since it expects a copy
        // to carry it over.
        f("target", target);
    }

protected:
    void say(const char* hook) { heard.push_back(name() + " " + hook); }
    void onWake() override {
        // Recorded before the callback runs, so the line is there even if the callback throws or
        // destroys the object.
        say("wake");
        if (whenWoken) whenWoken();
    }
    void onEnable() override { say("enable"); }
    void onStart() override { say("start"); }
    void onUpdate() override { say("update"); }
    void onLateUpdate() override { say("late"); }
    void onDisable() override { say("disable"); }
    void onDestroy() override {
        say("destroy");
        if (whenDestroyed) whenDestroyed();
    }
    void onChildrenChanged() override {
        if (whenChildrenChanged) whenChildrenChanged();
    }
};

class Scene : public EngineTest {
protected:
    Scene() {
        types.components<Probe>();
        heard.clear();
    }
    static Lines take() { return std::exchange(heard, {}); }
};

// Waking and enabling happen inside add(), while the start hook waits for the first frame. A
// destroyed object still gets the update and late update of its last frame before it is disabled
// and destroyed.
TEST_F(Scene, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<Probe> probe = Object::create("a")->add<Probe>();
    EXPECT_EQ(take(), (Lines{"a wake", "a enable"}));
    step();
    EXPECT_EQ(take(), (Lines{"a start", "a update", "a late"}));

    probe->object().destroy();
    // A repeated request must change nothing: the list below holds a single disable and a single
    // destroy.
    probe->object().destroy();
    // Until the frame ends the reference still holds, yet a search of the world no longer finds
    // the component.
    EXPECT_TRUE(probe);
    EXPECT_FALSE(engine().world().findComponent<Probe>());
    step();
    EXPECT_EQ(take(), (Lines{"a update", "a late", "a disable", "a destroy"}));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->name(), std::logic_error);
}

TEST_F(Scene, NothingWakesUnderAnInactiveParent) {
    const Ref<Object> parent = Object::create("parent");
    parent->setActive(false);
    parent->add<Probe>();
    Object::create("child", parent)->add<Probe>();
    // Destroyed before it ever woke, so it hears no hook at all, not even the one for destruction.
    Object::create("unborn", parent)->add<Probe>()->object().destroy();
    step();
    EXPECT_EQ(take(), Lines{});

    // Activation wakes the tree within the call, children ahead of their parent.
    parent->setActive(true);
    EXPECT_EQ(take(), (Lines{"child wake", "child enable", "parent wake", "parent enable"}));
}

TEST_F(Scene, ADestructionHookMayDestroyItsOwnAncestor) {
    const Ref<Object> parent = Object::create("parent");
    const Ref<Probe> child = Object::create("child", parent)->add<Probe>();
    // The parent's tree still contains the child whose hook is running, so the destruction comes
    // back to an object already being destroyed. It must not run that hook twice.
    child->whenDestroyed = [parent] { parent->destroyImmediately(); };
    child->object().destroy();
    step();
    EXPECT_FALSE(parent);
    EXPECT_EQ(std::ranges::count(heard, "child destroy"), 1);
}

// The tree changes while it is being torn down. An object that leaves in the hook survives and
// stays enabled, and one that joins is destroyed with the rest.
TEST_F(Scene, ADestructionHookMayMoveObjectsOutOfItsTreeAndIntoIt) {
    const Ref<Probe> parent = Object::create("parent")->add<Probe>();
    const Ref<Probe> rescued = Object::create("rescued", &parent->object())->add<Probe>();
    const Ref<Probe> taken = Object::create("taken")->add<Probe>();
    parent->whenDestroyed = [=] {
        rescued->object().setParent(nullptr);
        taken->object().setParent(&parent->object());
    };
    parent->object().destroyImmediately();
    EXPECT_TRUE(rescued->isActiveAndEnabled());
    EXPECT_EQ(std::ranges::count(heard, "rescued destroy"), 0);
    EXPECT_FALSE(taken);
    EXPECT_EQ(std::ranges::count(heard, "taken destroy"), 1);
}

TEST_F(Scene, AParentMayDestroyTheChildThatLeavesIt) {
    const Ref<Probe> parent = Object::create("parent")->add<Probe>();
    const Ref<Object> child = Object::create("child", &parent->object());
    const Ref<Object> other = Object::create("other");
    // The hook fires on the old parent while the child is still on its way, so the move must
    // notice that the child has died and not list it under the new parent.
    parent->whenChildrenChanged = [child] { child->destroyImmediately(); };
    child->setParent(other);
    EXPECT_FALSE(child);
    EXPECT_TRUE(other->children().empty());
}

TEST_F(Scene, AnExceptionEndsOnlyItsOwnHook) {
    const Ref<Object> object = Object::create("a");
    // Inactive while the probe is added; otherwise it would wake inside add(), before the callback
    // is set.
    object->setActive(false);
    object->add<Probe>()->whenWoken = [] { throw std::runtime_error("oops"); };
    object->setActive(true);
    EXPECT_EQ(take(), (Lines{"a wake", "a enable"}));
    EXPECT_EQ(takeErrors(), Lines{"Probe on a failed: oops"});
}

TEST_F(Scene, ACopyPointsIntoItselfAndSkipsWhatAwaitsDestruction) {
    const Ref<Object> outside = Object::create("outside");
    const Ref<Probe> original = Object::create("root")->add<Probe>();
    // A target inside the copied tree must become its counterpart in the copy, while one outside
    // it, as on the next line, stays the same object.
    original->target = Object::create("inner", &original->object());
    original->target->add<Probe>()->target = outside;
    // Still a child of the root when the copy is made, as no frame has ended, so the copy has one
    // child instead of two.
    Object::create("doomed", &original->object())->destroy();

    const Ref<Probe> copy = instantiate(*original);
    ASSERT_EQ(copy->object().children().size(), 1u);
    EXPECT_EQ(copy->target.get(), copy->object().find("inner"));
    EXPECT_EQ(copy->target->get<Probe>()->target, outside);
}

TEST_F(Scene, ALoadWaitsForTheFrameAndEndsTheOldSceneFirst) {
    auto body = std::make_unique<Object>("new");
    body->add<Probe>();
    const auto scene = std::make_shared<SceneTemplate>(std::move(body));
    scene->setName("Next");
    Object::create("old")->add<Probe>();
    const Ref<Object> kept = Object::create("kept");
    kept->keepAcrossScenes();
    engine().clock().setTargetFrameRate(30);
    // Drops the wake and enable lines of the old scene's probe.
    take();

    const auto request = engine().world().loadScene(scene);
    EXPECT_FALSE(request->isDone());
    step();
    // The old scene ends before any update of this frame, and the new one goes from waking to its
    // late update within the same frame.
    EXPECT_EQ(take(),
              (Lines{"old disable", "old destroy", "new wake", "new enable", "new start", "new update", "new late"}));
    EXPECT_TRUE(request->isDone() && kept);
    EXPECT_EQ(engine().world().sceneName(), "Next");
    // The rate set by the old scene does not carry over.
    EXPECT_FALSE(engine().clock().targetFrameRate());
}

TEST_F(Scene, RectsFollowTheirParentAtOnce) {
    Transform& parent = Object::create("parent")->transform();
    Transform& child = Object::create("child", &parent.object())->transform();
    child.setAnchors({0, 1}, {1, 1});
    child.setOffsets({10, -30}, {-20, 0});
    // The parent has no size yet, so the rect spans 10 to -20 across and -30 to 0 upward, with its
    // centre at (-5, -15). No step is needed before reading it.
    EXPECT_EQ(child.position(), Vec2(-5, -15));

    parent.setSizeDelta({200, 100});
    parent.setLocalScale({-2, 1});
    EXPECT_EQ(child.size(), Vec2(170, 30));
    // In the parent the child spans -90 to 80 across. Scaling by -2 mirrors that to -160 to 180,
    // so the bounds must be sorted again to keep the width positive.
    EXPECT_EQ(child.worldBounds(), (Rect{-160, 20, 340, 30}));
}

/// Says when the frame of the routine that holds it is freed.
struct Witness {
    ~Witness() { heard.emplace_back("freed"); }
};

// Both parameters are taken by value because they live on in the coroutine's frame after the
// caller's arguments are gone. The witness goes last, so "freed" follows the word.
Routine waitAndSay(Yield wait, std::string word) {
    const Witness witness;
    co_yield wait;
    heard.push_back(word);
}

Routine nest(Routine inner) {
    co_yield std::move(inner);
    heard.emplace_back("outer");
}

// Stops itself while its own body is running. The frame cannot be freed under running code, so it
// lasts until the next yield and the final line is never reached.
Routine stopOwner(Component* owner) {
    const Witness witness;
    co_yield nextFrame;
    owner->stopAllRoutines();
    heard.emplace_back("still running");
    co_yield nextFrame;
    heard.emplace_back("resumed");
}

TEST_F(Scene, RoutinesNestAtNoCostAndWaitOnTheRightClock) {
    const Ref<Component> owner = Object::create("a")->add<Component>();
    // The condition already holds, so inner and outer routine both finish inside startRoutine,
    // without a frame passing.
    EXPECT_FALSE(owner->startRoutine(nest(waitAndSay(WaitUntil{[] { return true; }}, "now"))).running());
    EXPECT_EQ(take(), (Lines{"now", "freed", "outer"}));

    engine().clock().setTimeScale(0);
    const RoutineHandle scaled = owner->startRoutine(waitAndSay(WaitSeconds{0.1f}, "scaled"));
    owner->startRoutine(nest(waitAndSay(WaitRealSeconds{0.5f}, "real")));
    // Nine steps fall short of the half second and the tenth completes it. Scaled time stands
    // still, so the other routine keeps waiting.
    step(9);
    EXPECT_EQ(take(), Lines{});
    step();
    EXPECT_EQ(take(), (Lines{"real", "freed", "outer"}));
    EXPECT_TRUE(scaled.running());
}

TEST_F(Scene, ARoutineStoppedFromInsideRunsToItsNextYield) {
    const Ref<Component> owner = Object::create("a")->add<Component>();
    const RoutineHandle handle = owner->startRoutine(nest(stopOwner(owner.get())));
    // More frames than the routine needs, so a wrong resumption of it or of the outer one would be
    // heard.
    step(3);
    EXPECT_EQ(take(), (Lines{"still running", "freed"}));
    EXPECT_FALSE(handle.running());
}

TEST_F(Scene, RoutinesOutliveDisablingButNotDeactivation) {
    const Ref<Component> owner = Object::create("a")->add<Component>();
    const RoutineHandle handle = owner->startRoutine(waitAndSay(WaitSeconds{1}, "late"));
    owner->setEnabled(false);
    EXPECT_TRUE(handle.running());
    // Deactivation frees the coroutine's frame within the call, and the word after its wait is
    // never said.
    owner->object().setActive(false);
    EXPECT_FALSE(handle.running());
    EXPECT_EQ(take(), Lines{"freed"});
}

}  // namespace
}  // namespace vesper
