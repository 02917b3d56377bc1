/*
 * Runs a small controller of three states on an object with one animated child and checks states,
 * poses and events frame by frame. The fixture is its own content source: it builds the object
 * from JSON and answers the request for a controller with the text below. Events arrive as words
 * in one string, so a single comparison checks both their number and their order. The expected
 * poses rest on frames of 0.05 s unless a test gives another length.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/ObjectBuilder.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace vesper {
namespace {

// Tracks pair times with offsets from the rest pose: Jump ends at 2, which lifts Body from 1 to 3.
// Only walking is listed as a bool; jump is used as a trigger.
constexpr char controllerText[] = R"json({
  "bools": ["walking"],
  "states": {
    "Wait": {"loop": true, "length": 0.1, "events": "0.05 note(tick)", "on": {"jump": "Jump", "walking": "Walk"}},
    "Walk": {"loop": true, "blend": 0.2, "tracks": {"Body": {"x": "0 4, 1 4"}}, "on": {"!walking": "Wait"}},
    "Jump": {"tracks": {"Body": {"y": "0 0, 0.2 2"}}, "events": "0 note(up), 0.2 note(down)", "next": "Wait"}}})json";

struct Listener : Component {
    std::string notes;
    void note(const std::string& word) { notes += word + " "; }
};

class AnimatorTest : public EngineTest, ContentContext {
protected:
    AnimatorTest() {
        // Registered before the object is built, since the JSON names the component and the
        // controller's events name the handler.
        types.components<Listener>();
        types.handler("note", &Listener::note);
        const Json tree = *Json::parse(R"({"components": {"Animator": {"controller": "it"}, "Listener": null},
                                          "children": [{"name": "Body", "transform": {"position": [1, 1]}}]})");
        root = ObjectBuilder::place(ObjectBuilder::build(tree, *this), nullptr);
        animator = root->get<Animator>();
    }

    std::string takeNotes() { return std::exchange(root->get<Listener>()->notes, {}); }
    Vec2 body() { return root->find("Body")->transform().localPosition(); }

    Ref<Object> root;
    Ref<Animator> animator;

private:
    // Whatever name is asked for, the answer is the same controller.
    AssetPtr<> findAsset(std::string_view, std::string_view) override {
        return std::make_shared<AnimatorController>(*Json::parse(controllerText), static_cast<ContentContext&>(*this));
    }
    void refuse(const Json&, std::string_view reason) override { ADD_FAILURE() << reason; }
};

// Four frames fill the 0.2 s of Jump. Its last pose stays for that frame and Wait begins with the
// next, so the end is seen.
TEST_F(AnimatorTest, AOneShotIsSeenAtItsEndAndThenReturnsToRest) {
    animator->setTrigger(animatorId("jump"));
    step(4);
    EXPECT_TRUE(animator->currentState().isName("Jump"));
    EXPECT_GE(animator->currentState().normalizedTime, 1);
    EXPECT_EQ(body(), Vec2(1, 3));
    EXPECT_EQ(takeNotes(), "up down ");
    step();
    EXPECT_TRUE(animator->currentState().isName("Wait"));
    EXPECT_EQ(body(), Vec2(1, 1));
}

TEST_F(AnimatorTest, ATriggerLatchesUntilAStateConsumesIt) {
    animator->setBool(animatorId("walking"), true);
    step(2);
    EXPECT_TRUE(animator->isInTransition());
    // Two frames are half of the 0.2 s blend, so half of Walk's offset of 4 is added to 1.
    EXPECT_NEAR(body().x, 3, 1e-4);

    animator->setTrigger(animatorId("jump"));
    // Walk has no way to Jump, so the trigger stays set for these ten frames. Once walking ends,
    // Wait takes it up and clears it.
    step(10);
    EXPECT_TRUE(animator->currentState().isName("Walk"));
    animator->setBool(animatorId("walking"), false);
    step(2);
    EXPECT_TRUE(animator->currentState().isName("Jump"));
    EXPECT_FALSE(animator->getBool(animatorId("jump")));
}

// Wait lasts 0.1 s, so a frame of 0.3 s holds three passes and three ticks. Jump needs only 0.2 s
// of such a frame, yet no tick follows it, as Wait does not begin until the next frame.
TEST_F(AnimatorTest, EventsFireOncePerPassHoweverLongTheFrame) {
    step(1, 0.3);
    EXPECT_EQ(takeNotes(), "tick tick tick ");
    animator->setTrigger(animatorId("jump"));
    step(1, 0.3);
    EXPECT_EQ(takeNotes(), "up down ");
}

TEST_F(AnimatorTest, SpeedZeroFreezesAndReactivationResets) {
    animator->setTrigger(animatorId("jump"));
    step(2);
    animator->setSpeed(0);
    step(10);
    // Halfway through, the jump adds 1 to the resting height of 1, and at speed 0 it stays there.
    EXPECT_NEAR(body().y, 2, 1e-3);

    root->setActive(false);
    root->setActive(true);
    EXPECT_TRUE(animator->currentState().isName("Wait"));
    EXPECT_EQ(body(), Vec2(1, 1));
}

/// Notes the body's height after each wait, and then destroys its object.
Routine noteHeights(Yield wait, Object* root, std::vector<float>* heights) {
    for (int frame = 0; frame < 2; ++frame) {
        co_yield wait;
        heights->push_back(root->find("Body")->transform().localPosition().y);
    }
    root->destroy();
}

TEST_F(AnimatorTest, ARoutineCanGoOnAfterTheAnimatorsAndEndItsObjectInTheSameFrame) {
    const struct {
        Yield wait;
        // A frame lifts the body by 0.5. nextFrame resumes before the animator has moved it and
        // sees 1, then 1.5; afterAnimation resumes later in the frame and sees 1.5, then 2.
        std::vector<float> heights;
    } cases[] = {{nextFrame, {1, 1.5f}}, {afterAnimation, {1.5f, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wait.index());
        const Ref<Object> jumper = ObjectBuilder::place(ObjectBuilder::copy(*root), nullptr);
        jumper->get<Animator>()->setTrigger(animatorId("jump"));
        // The routine holds only a pointer to this, so it has to live until the two frames below
        // have ended the routine.
        std::vector<float> heights;
        jumper->get<Listener>()->startRoutine(noteHeights(c.wait, jumper.get(), &heights));
        step(2);
        EXPECT_THAT(heights, testing::Pointwise(testing::FloatNear(1e-3), c.heights));
        EXPECT_FALSE(jumper) << "destroyed in the frame that it asked";
    }
}

}  // namespace
}  // namespace vesper
