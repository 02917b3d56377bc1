/*
 * Drives a Character through its triggers, walks and exit, frame by frame, and checks that the
 * tasks which wait on it finish. It also covers two things beside it: a balloon that follows a
 * character, and the loading figure that cycles its sprites. step() advances frames, while run()
 * and stepUntil() report whether something finished within a limit.
 */
#include "engine/widgets/Canvas.h"
#include "support/TitleTest.h"
#include "ui/actors/Balloon.h"
#include "ui/actors/NowLoadingCharacter.h"

#include <set>

namespace vesper {
namespace {

using Trigger = Character::Trigger;

class Characters : public TitleTest {
protected:
    static Ref<Character> make() { return spawn<Character>("TestCharacter"); }
};

TEST_F(Characters, EveryStateIsReachedAndNoWaitOnItHangs) {
    // After these the character does not return to its normal animation, so the wait for that must
    // still be pending when its limit is reached.
    const std::set leaving{Trigger::toExit,  Trigger::toExitQuick, Trigger::toEscape,
                           Trigger::toLeave, Trigger::toDie,       Trigger::toDieBoss};
    const Ref<Character> character = make();
    // These two states are not left to the loop: the isEvent flag brings up Chara_Wait_Slow at the
    // end, and the next test covers walking.
    std::set<std::string> seen{"Chara_Wait_Slow", "Chara_Walk"};

    for (const Trigger trigger : enumValues<Trigger>()) {
        SCOPED_TRACE(enumName(trigger));
        character->setUniqueAnimationTrigger(trigger);
        step();
        seen.insert(character->currentAnimatorClips()->name);
        EXPECT_TRUE(run(character->createWaitForReadyTask()));
        if (trigger == Trigger::forceWait) continue;

        EXPECT_TRUE(character->ready());
        // The wait is requested long after the exit began, and must finish even then.
        if (leaving.contains(trigger)) step(100);
        EXPECT_TRUE(run(character->createWaitForEndOfUniqueAnimationTask()));
        EXPECT_EQ(run(character->createWaitForNormalAnimationTask(), 10), !leaving.contains(trigger));
    }
    for (const auto state : enumValues<Character::AnimatorState>()) {
        EXPECT_TRUE(seen.contains(std::string(enumName(state)))) << enumName(state);
    }
    character->setAnimationBool(Character::Bool::isEvent, true);
    step(5);
    EXPECT_TRUE(character->isCurrentAnimation(Character::AnimatorState::Chara_Wait_Slow));
}

TEST_F(Characters, AWalkPausesForAnAnimationAndEndsExactly) {
    const Ref<Character> character = make();
    character->walkTo(0);
    EXPECT_TRUE(character->isIdle());

    character->walkTo(-2);
    step(4);
    EXPECT_TRUE(character->isWalkAnimation());
    character->setUniqueAnimationTrigger(Trigger::toJumpBig);
    step();
    // Taken one frame after the trigger, so that movement from the frame of the change is not
    // mistaken for a walk that goes on.
    const Vec2 paused = character->transform().position();
    step(8);
    EXPECT_EQ(character->transform().position(), paused);

    EXPECT_TRUE(run(character->createWaitForIdleStateTask()));
    // Compared exactly, so the walk has to land on its goal and not merely near it.
    EXPECT_EQ(character->transform().position().x, -2);
}

TEST_F(Characters, ABalloonFollowsOutlivesItsCharacterAndLeavesByItself) {
    const Ref<Character> character = make();
    const auto balloon = spawn<Balloon>("Balloon", &root().object());
    balloon->setup(EmotionType::Heart);
    balloon->setTarget(character);
    const Vec2 start = localToScreen(balloon->object()).origin;

    character->transform().setPosition({1, 0});
    character->destroyAfterExit(true);
    // The character must outlast the first frames of its exit and be gone after ten in all.
    step(2);
    ASSERT_TRUE(character);
    step(8);
    EXPECT_FALSE(character);
    // One unit in the scene is 100 on the screen, and the balloon keeps the moved place after its
    // target is gone.
    EXPECT_NEAR(localToScreen(balloon->object()).origin.x, start.x + 100, 0.1);
    EXPECT_TRUE(stepUntil([&] { return !balloon; }, 30));
}

TEST_F(Characters, TheLoadingFigureGoesRoundItsSprites) {
    const auto init = engine().get<Storage>().builtIn().load<SceneTemplate>(R::Scene::Init);
    const auto figure = instantiate(*init->root().getInChildren<NowLoadingCharacter>());
    const AssetPtr<Sprite> first = figure->bodySprite();
    EXPECT_TRUE(stepUntil([&] { return figure->bodySprite() != first; }, 60));
    // The first wait proved that the sprite changes; without it this one would succeed at once.
    EXPECT_TRUE(stepUntil([&] { return figure->bodySprite() == first; }, 200));
}

}  // namespace
}  // namespace vesper
