/*
 * Plays the stories of the loaded quests in a running dungeon and checks that each comes to an end
 * and leads where it should. The common path is to put a run into the data manager, load the
 * dungeon, read the event by taps while counting its lines, and wait for the state or scene that
 * follows. The cast tests instead halt in an opening story, unread, and move characters about on
 * its stage by hand.
 */
#include "battle/characters/EnemyBattleCharacter.h"
#include "data/runtime/DataManager.h"
#include "dungeon/DungeonScene.h"
#include "dungeon/events/EventStage.h"
#include "dungeon/events/QuestEvent.h"
#include "dungeon/events/SpiritEventCharacter.h"
#include "dungeon/stage/DungeonUIRoot.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Button.h"
#include "menus/story/StoryScrollView.h"
#include "support/TitleTest.h"
#include "support/Widgets.h"
#include "ui/dialogs/AbstractDialog.h"

#include <set>

namespace vesper {
namespace {

using State = DungeonState;
using Side = EventCast::Side;
using enum EventCharacterType;

class StoryEvents : public TitleTest {
protected:
    static DungeonScene& dungeon() { return *DungeonScene::current(); }
    // The dungeon may be gone, as when a story leads to the world map, so the scene is tested
    // before its state is read.
    static bool isIn(State state) { return DungeonScene::current() && dungeon().state() == state; }

    /// Resumes a run of the quest with that many rounds over.
    void enter(const QuestData& quest, std::size_t progress, State firstState) {
        // The plain scene in between makes the next wait a true one. Going from one dungeon
        // straight to another, the old scene would already bear the name waited for.
        changeScene("scenes:PlainA");
        const auto run = std::make_shared<DungeonPlayData>();
        run->setQuestKey(quest.key());
        run->setProgress(static_cast<uint32_t>(progress));
        dataManager().setDungeonPlayData(run);
        changeScene(R::Scene::Dungeon);
        // A failed ASSERT leaves only this function, so a caller that cannot go on without the
        // dungeon wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(stepUntil([=] { return isIn(firstState); }));
    }

    /// Reads every line by a tap and closes every dialog, for as long as the state lasts. Gives the number of lines.
    std::size_t watch(State state) {
        std::size_t lines = 0;
        StoryLine last;
        // 3000 frames of 0.1 s give a story 300 seconds. After that the loop gives up and the
        // check below reports the hang.
        for (int frames = 0; isIn(state) && frames < 3000; ++frames) {
            const StoryScrollView& view = *dungeon().bottomView().storyView;
            if (root().hasDialogs() && root().dialogs().back()->opened()) root().dialogs().back()->close();
            if (const StoryLine line = view.lastData(); line && !line->read()) {
                // The exchange gives back the line tapped before. A line still unread in the next
                // frame is tapped again but counted once.
                if (std::exchange(last, line) != line) ++lines;
                tapAt(centreOf(view.object()));
            }
            step(1, 0.1);
        }
        EXPECT_FALSE(isIn(state)) << "the event hangs";
        return lines;
    }

    // The number of lines that the data promises, to set against what watch saw: one for each text
    // key of a Speak row, none for other rows.
    static std::size_t linesOf(const QuestEventData& event) {
        std::size_t lines = 0;
        for (const QuestEventMasterData* row : event.events()) {
            if (row->type() == EventType::Speak) lines += row->textKeys().size();
        }
        return lines;
    }

    // An ending takes precedence over rounds that are left. With neither, the run is over, so the
    // wait is for the world map by its scene name and does not touch the dungeon.
    void expectWhatFollows(const QuestEventData& event, bool hasRoundsLeft) {
        if (event.hasEnding()) {
            EXPECT_TRUE(stepUntil([] { return isIn(State::Ending); }));
        } else if (hasRoundsLeft) {
            EXPECT_TRUE(stepUntil([] { return isIn(State::Start); }));
        } else {
            EXPECT_TRUE(stepUntil([] { return engine().world().sceneName() == "WorldMap"; }));
        }
    }

    // Plays the event twice, each time in a newly entered dungeon: first read to its end, then cut
    // short by the skip button. Both ways have to lead to the same place. In a quest of 3 rounds,
    // a progress of 0 leaves rounds to play and 3 leaves none.
    void watchAndSkip(const QuestData& quest, const QuestEventData& event, std::size_t progress) {
        SCOPED_TRACE(event.key());
        const bool hasRoundsLeft = progress < quest.rounds().size();
        ASSERT_NO_FATAL_FAILURE(enter(quest, progress, State::Event));
        EXPECT_EQ(watch(State::Event), linesOf(event));
        // Read before expectWhatFollows steps on. Without rounds left the dungeon may be gone
        // already, and the left operand then keeps it from being touched.
        const bool skipsSpawn = hasRoundsLeft && dungeon().field().skipSpawnEnemy();
        expectWhatFollows(event, hasRoundsLeft);

        ASSERT_NO_FATAL_FAILURE(enter(quest, progress, State::Event));
        const Object& skipButton = dungeon().skipButton()->object();
        // Opening and tutorial stories must not offer the button, so for them the second playing
        // ends here.
        ASSERT_EQ(skipButton.activeInHierarchy(), !quest.isOpeningOrTutorial());
        if (quest.isOpeningOrTutorial()) return;
        // Far enough for someone to be on the move.
        step(14);
        tapAt(centreOf(skipButton));
        step();
        EXPECT_EQ(dungeon().field().skipSpawnEnemy(), skipsSpawn);
        expectWhatFollows(event, hasRoundsLeft);
    }

private:
    void changeScene(const std::string& name) {
        GameSceneManager::instance()->addNextScene(name, nullptr, /*skipFade=*/true);
        // Being current is not enough: the scene also has to accept input, or the taps that follow
        // could be lost.
        ASSERT_TRUE(stepUntil([&] { return GameSceneManager::isCurrentScene(name) && scene().checkInteractable(); }));
    }
};

TEST_F(StoryEvents, EveryStoryEndsWhenWatchedAndWhenSkipped) {
    std::size_t stories = 0;
    for (const auto& [key, quest] : dataManager().quests()) {
        if (!quest.dungeon()) continue;
        if (quest.preEvent()) watchAndSkip(quest, *quest.preEvent(), 0);
        // A post event comes when all rounds are over, so the progress equals their number.
        if (quest.postEvent()) watchAndSkip(quest, *quest.postEvent(), quest.rounds().size());
        stories += quest.hasEvents();
    }
    // Data without any story would otherwise pass unnoticed.
    EXPECT_GT(stories, 0U);
}

// One battle hosts the events of all quests in turn. Each has to stop the enemy within a frame
// and, once its lines are read, leave the event state.
TEST_F(StoryEvents, EveryEventInABattleEndsAndHoldsTheEnemyStill) {
    ASSERT_NO_FATAL_FAILURE(enter(dataManager().quests().at("testWin"), 0, State::Operation));
    // A set, so that an event used by several rows is played once. Rows without an event would add
    // a null, which is taken out below.
    std::set<const QuestEventData*> events;
    for (const auto& [key, quest] : dataManager().quests()) {
        for (const SeamlessEventData& row : quest.seamlessEvents()) events.insert(row.eventData());
    }
    events.erase(nullptr);
    ASSERT_FALSE(events.empty());

    for (const QuestEventData* event : events) {
        SCOPED_TRACE(event->key());
        // The enemy has to be moving again after the event before, or finding it stopped further
        // down would prove nothing.
        ASSERT_TRUE(stepUntil([] { return dungeon().canOperate() && dungeon().enemy()->isPlaying(); }));
        dungeon().eventStage().setCurrentEvent(*event, /*isSeamless=*/true);
        dungeon().eventStage().currentEvent()->preprocess();
        dungeon().nextSeamlessEvent(State::Operation);
        step();
        EXPECT_FALSE(dungeon().enemy()->isPlaying());
        EXPECT_EQ(watch(State::SeamlessEvent), linesOf(*event));
    }
}

/// An empty event stage, on which a story is waiting for its first line to be read.
class EventCastTest : public StoryEvents {
protected:
    void SetUp() override {
        StoryEvents::SetUp();
        enter(dataManager().quests().at("opening"), 0, State::Event);
    }

    static EventCast& cast() { return dungeon().eventStage().cast(); }
    // The same enemy key is passed for each type, so that tests vary the type alone. The Ref is
    // empty if the side is full.
    static Ref<EventCharacter> set(EventCharacterType type, Side side) {
        return cast().enterEventCharacter(type, side, "Enemy_Dustbunny", /*skipAnimation=*/true);
    }
    static float xOf(const Ref<EventCharacter>& character) {
        return character->transform().position().x - dungeon().field().getCenterPositionX();
    }
};

// A second character makes the two part to either side of where the first stood alone, and a third
// is turned away. Once the second has left, the first returns to exactly its old place.
TEST_F(EventCastTest, ASideHoldsTwoAndClosesUp) {
    const auto first = set(Player, Side::Left);
    const float alone = xOf(first);
    const auto second = set(Heroine, Side::Left);
    EXPECT_LT(xOf(first), alone);
    EXPECT_GT(xOf(second), alone);
    EXPECT_FALSE(set(Master, Side::Left));
    // Nobody is on stage twice: asking for Heroine on the other side gives back the same object.
    EXPECT_EQ(set(Heroine, Side::Right), second);
    step(2);
    EXPECT_TRUE(second->spriteRenderer()->isInFrontOf(*first->spriteRenderer()));

    cast().exitEventCharacter(Heroine);
    // The Ref turns false when its object is destroyed, which marks the end of the exit.
    EXPECT_TRUE(stepUntil([&] { return !second && first->isIdle(); }));
    EXPECT_FLOAT_EQ(xOf(first), alone);
}

TEST_F(EventCastTest, EveryoneLooksTowardsTheMiddle) {
    for (const Side side : {Side::Left, Side::Right}) {
        for (const EventCharacterType type : {Player, Master, Enemy}) {
            cast().clear();
            const Ref<SpriteRenderer> body = set(type, side)->spriteRenderer();
            // A flip under a negative scale cancels out, so the picture is mirrored only if
            // exactly one of the two applies.
            const bool isMirrored = body->flipX() != (body->transform().worldScale().x < 0);
            // Enemies are drawn looking left, the other two types right. On the left side an enemy
            // therefore has to be mirrored to face the middle, and a player must not be.
            const bool isDrawnLookingRight = type != Enemy;
            EXPECT_EQ(isDrawnLookingRight != isMirrored, side == Side::Left) << enumName(type);
        }
    }
}

TEST_F(EventCastTest, TheSpiritWorldFreezesOnlyPeople) {
    const auto person = set(Player, Side::Left);
    // Set while the spirit is still absent, and expected to show when it enters.
    cast().setCharacterFace(Magic_Fire, FaceType::Angry);
    const auto spirit = set(Magic_Fire, Side::Right).as<SpiritEventCharacter>();
    EXPECT_EQ(spirit->faceSprite(), spirit->getFaceSprite(FaceType::Angry));
    cast().changeWorldImmediate(/*isSpirit=*/true);
    EXPECT_EQ(person->animatorSpeed(), 0);

    // The exit has to finish while the person stands frozen, which shows that the spirit still
    // moves.
    cast().exitEventCharacter(Magic_Fire);
    EXPECT_TRUE(stepUntil([&] { return !spirit; }, 60));
    EXPECT_TRUE(run(cast().createChangeToRealTask()));
    EXPECT_EQ(person->animatorSpeed(), 1);
}

}  // namespace
}  // namespace vesper
