/*
 * Plays the real dungeon scene step by step on quests built by hand. enter makes a round for each
 * enemy key, opens the scene and steps the engine until the player can act. The tests then put
 * tasks into the scene's action queue and step on until a state or a new round is reached. Any
 * earlier run has to be set before enter, since the scene looks at it while starting.
 */
#include "battle/characters/EnemyBattleCharacter.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "data/runtime/DataManager.h"
#include "dungeon/BattleActionQueue.h"
#include "dungeon/DungeonScene.h"
#include "support/TitleTest.h"

#include <deque>

namespace vesper {
namespace {

using State = DungeonScene::State;

/// A dungeon on a quest made by hand, which may have faults that `bake` would refuse.
class DungeonSceneTest : public TitleTest {
protected:
    // The scene is given the address of _quest, a member of this fixture. The restart ends the
    // scene before the members are destroyed.
    void TearDown() override { restartEngine(); }

    /// A round for each enemy.
    DungeonScene& enter(std::initializer_list<const char*> enemies) {
        // Rows are added to those already there, so a test can call enter once.
        _row.key = "ByHand";
        for (const char* enemy : enemies) {
            _rounds.emplace_back().enemy = enemy;
            _quest.add(_rounds.back());
        }
        GameSceneManager::instance()->addNextScene(R::Scene::Dungeon,
                                                   std::make_shared<DungeonScene::Param>(nullptr, &_quest));
        EXPECT_TRUE(stepUntil([] { return DungeonScene::current() && DungeonScene::current()->canOperate(); }));
        return *DungeonScene::current();
    }

    // Nothing happens until the queue plays the task. The character is the one passed in at the
    // call, not the enemy of a later round.
    static TaskPtr kill(Ref<AbstractBattleCharacter> character) {
        return TaskQueue::of([character] {
            character->setHp(0);
            character->refresh();
        });
    }

    bool reaches(State state) {
        return stepUntil([state] { return DungeonScene::current()->state() == state; });
    }

private:
    QuestMasterData _row;
    // A deque leaves its elements in place when it grows at the end, so the rows handed to _quest
    // stay at their addresses. In a vector they could move.
    std::deque<QuestRoundMasterData> _rounds;
    // Built from _row and filled from _rounds, so it is declared after both and is destroyed
    // before them.
    QuestData _quest{_row};
};

// Two rounds are needed here: with them a progress of 1 would be a valid place in the quest, so
// the key alone tells that the record belongs to another one.
TEST_F(DungeonSceneTest, TheRecordOfAnUnknownQuestIsNotInherited) {
    const auto stale = std::make_shared<DungeonPlayData>();
    stale->setQuestKey("Gone");
    stale->setProgress(1);
    stale->setMoney(500);
    dataManager().setDungeonPlayData(stale);

    enter({"TestPuff", "TestPuff"});
    EXPECT_EQ(dataManager().dungeonPlayData()->questKey(), "ByHand");
    EXPECT_EQ(dataManager().dungeonPlayData()->progress(), 0);
    EXPECT_EQ(dataManager().dungeonPlayData()->money(), 0);
}

// Nobody is not a known enemy, and rounds count from 1. The scene therefore starts in round 2,
// passes 3 on the way to 4, and after that passes 5 and ends with the result.
TEST_F(DungeonSceneTest, ARoundWithoutAnEnemyIsPassed) {
    DungeonScene& scene = enter({"Nobody", "TestPuff", "Nobody", "TestPuff", "Nobody"});
    EXPECT_EQ(scene.round(), 2);

    scene.actions().addPlayerActionTask(kill(scene.enemy()), false);
    // The enemy is awaited too, because the next kill needs one to act on.
    ASSERT_TRUE(stepUntil([&] { return scene.canOperate() && scene.enemy(); }));
    EXPECT_EQ(scene.round(), 4);

    scene.actions().addPlayerActionTask(kill(scene.enemy()), false);
    EXPECT_TRUE(reaches(State::Result));
}

// Action a is already playing when the prior one arrives, so that one goes before b and c but does
// not interrupt a.
TEST_F(DungeonSceneTest, ActionsPlayOneAtATimeWithPriorOnesFirst) {
    DungeonScene& scene = enter({"TestPuff"});
    std::string order;
    const auto action = [&order](char name) {
        return TaskQueue::of([&order, name] { order += name; }, std::make_shared<WaitTask>(1));
    };
    const float waitBefore = scene.enemy()->waitTime();

    scene.actions().addBattleActionTask(action('a'), true);
    scene.actions().addBattleActionTask(action('b'), true);
    scene.actions().addBattleActionTask(action('c'), true);
    scene.actions().addPriorBattleActionTask(action('!'));
    ASSERT_TRUE(stepUntil([&] { return scene.canOperate(); }));
    EXPECT_EQ(order, "a!bc");
    // The flag true keeps the enemy's waiting time still while actions play. With false, the one
    // second of d is taken off it.
    EXPECT_NEAR(scene.enemy()->waitTime(), waitBefore, 0.1);

    scene.actions().addBattleActionTask(action('d'), false);
    ASSERT_TRUE(stepUntil([&] { return scene.canOperate(); }));
    EXPECT_LT(scene.enemy()->waitTime(), waitBefore - 1);
}

// Both fall within one action, the enemy first, and the loss still takes precedence. The action
// waiting behind it is not played, and no money is gained.
TEST_F(DungeonSceneTest, WhenBothFallItIsALossAndWaitingActionsAreDropped) {
    DungeonScene& scene = enter({"TestPuff"});
    bool played = false;
    scene.actions().addBattleActionTask(TaskQueue::of(kill(scene.enemy()), kill(scene.player())), false);
    scene.actions().addBattleActionTask(TaskQueue::of([&played] { played = true; }), false);

    EXPECT_TRUE(reaches(State::Lose));
    EXPECT_FALSE(played);
    EXPECT_EQ(scene.run().money(), 0);
}

}  // namespace
}  // namespace vesper
