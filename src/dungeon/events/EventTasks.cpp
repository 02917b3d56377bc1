/*
 * Turns the rows of a story event into effects on the current dungeon scene, in two forms.
 * applyAtOnce() changes the scene immediately, for setting up, skipping and instant commands,
 * while createTask() and createSpeakTask() build tasks that play over time. Most tasks pass
 * through createWorkTask(), which runs an optional prelude, then the work with whatever it must
 * wait for, then the row's duration. Tasks keep references to their row and look up scene and cast
 * when they run, so the row must outlive them.
 */
#include "dungeon/events/EventTasks.h"

#include "app/tasks/TaskSystem.h"
#include "app/util/DebugUtil.h"
#include "data/master/QuestEventTable.h"
#include "dungeon/DungeonScene.h"
#include "dungeon/events/EventCharacter.h"
#include "dungeon/events/EventCommands.h"
#include "dungeon/events/EventStage.h"
#include "dungeon/stage/DungeonMusic.h"
#include "dungeon/stage/DungeonUIRoot.h"
#include "menus/story/StoryCell.h"
#include "news/NoticeDescriptionDialog.h"
#include "ui/actors/Balloon.h"

namespace vesper::EventTasks {

namespace {

using Row = QuestEventMasterData;
using Side = EventCast::Side;
using EventCharacterTypeExtension::isSpirit;

/// Starts a command's work, and adds to the queue whatever it has to wait for.
using Work = std::function<void(TaskQueue& queue)>;

/// Long enough for an animator to have answered a trigger, and a character to have set off.
constexpr float startingTime = 0.1f;

// Looked up anew at each call instead of being stored in the tasks. A dungeon scene must be
// current whenever this is called.
DungeonScene& scene() {
    return *DungeonScene::current();
}

EventCast& cast() {
    return scene().eventStage().cast();
}

Side sideOf(const Row& row) {
    using enum EventType;
    const EventType type = row.type();
    // Meant for rows that bring someone on. Whatever is not one of the three left types counts as
    // right, so EnterLeft gives Left, and EnterRight, but also Exit, gives Right.
    return type == SetToLeft || type == AppearFromLeft || type == EnterLeft ? Side::Left : Side::Right;
}

/// The work, after `prelude` if there is one, and then the row's duration.
TaskPtr createWorkTask(const Row& row, Work work, TaskPtr prelude = nullptr) {
    return TaskQueue::of(std::move(prelude), [&row, work = std::move(work)](TaskQueue& queue) {
        work(queue);
        // The duration is a pause after the work, not a limit on it: with 0.5, the half second
        // starts when the waits added by the work are over. It also applies when the work found no
        // character and added nothing.
        queue.addWait(row.duration);
    });
}

/// What the step gets: the task itself, or, for a row that does not wait, an action that leaves it running under
/// the following steps.
TaskPtr addTaskToPreferredGroup(const Row& row, TaskPtr task, TaskSystem& backgroundTasks) {
    if (row.wait) return task;
    // The wrapper starts the task when the step reaches it, not when it is built, and is itself
    // done after handing it over. That lets the step end while the task goes on.
    return std::make_shared<Task>([task, &backgroundTasks] { backgroundTasks.add(task); });
}

/// Before a spirit comes on, the spirit world opens and its place is cleared. Null for anyone else.
TaskPtr preprocessInstantiateSpirit(const Row& row, TaskSystem& backgroundTasks) {
    if (!isSpirit(row.character())) return nullptr;
    const auto prelude = std::make_shared<TaskQueue>();
    // The world is checked while the task is being built, but the place is cleared when the
    // prelude runs, as that call sits inside the queued action. The order is: running tasks end,
    // the world changes, the former spirit leaves, the new one comes.
    if (!cast().isSpiritWorld()) {
        // Whoever is still moving would be frozen halfway.
        prelude->add(backgroundTasks.join());
        prelude->add(cast().createChangeToSpiritTask());
    }
    prelude->add([&row](TaskQueue& queue) {
        queue.addWaitForDestroy(cast().exitSpiritEventCharacter(sideOf(row), row.character()));
    });
    return prelude;
}

TaskPtr createAppearTask(const Row& row, TaskSystem& backgroundTasks) {
    const auto appear = [&row](TaskQueue& queue) {
        const auto character = cast().appearEventCharacter(row.character(), sideOf(row), row.path);
        if (!character) return;
        // Without this short wait the two waits below could find the character still in its
        // earlier state and end before it has moved.
        queue.addWait(startingTime);
        queue.add(character->createWaitForIdleStateTask());
        queue.add(character->createWaitForNormalAnimationTask());
    };
    return createWorkTask(row, appear, preprocessInstantiateSpirit(row, backgroundTasks));
}

// Serves both the Enter and the SetTo rows, which differ in `skipAnimation`. Unlike an appearance,
// it waits for the normal animation but not for the idle state.
TaskPtr createEnterTask(const Row& row, TaskSystem& backgroundTasks, bool skipAnimation) {
    const auto enter = [&row, skipAnimation](TaskQueue& queue) {
        const auto character = cast().enterEventCharacter(row.character(), sideOf(row), row.path, skipAnimation);
        if (!character) return;
        queue.addWait(startingTime);
        queue.add(character->createWaitForNormalAnimationTask());
    };
    return createWorkTask(row, enter, preprocessInstantiateSpirit(row, backgroundTasks));
}

TaskPtr createLeaveTask(const Row& row, std::function<void()> leave) {
    return createWorkTask(row, [&row, leave = std::move(leave)](TaskQueue& queue) {
        // Looked up when the work runs, so characters brought on by earlier steps are found. If
        // nobody is there, just the row's duration is left.
        const Ref<EventCharacter> character = cast().getEventCharacter(row.character());
        if (!character) return;
        queue.add(character->createWaitForIdleStateTask());
        // Queued behind the idle wait so that leaving does not cut off a movement. The wait after
        // it lasts until the character is gone, so the next waiting step finds the place free.
        queue.add(leave);
        queue.addWaitForDestroy(character);
    });
}

TaskPtr createExitTask(const Row& row) {
    return createLeaveTask(row, [&row] { cast().exitEventCharacter(row.character()); });
}

TaskPtr createEscapeTask(const Row& row) {
    return createLeaveTask(row, [&row] { cast().escapeEventCharacter(row.character()); });
}

TaskPtr createReturnToRealTask(const Row& row) {
    return createWorkTask(row, [](TaskQueue& queue) {
        // The spirits are sent off together in this loop, and the queue then waits for them one by
        // one. The world changes back after the last has gone.
        for (const auto& spirit : cast().exitAllSpiritEventCharacters(/*skipAnimation=*/false)) {
            queue.addWaitForDestroy(spirit);
        }
        queue.add(cast().createChangeToRealTask());
    });
}

TaskPtr createBalloonTask(const Row& row) {
    return createWorkTask(row, [&row](TaskQueue& queue) {
        const EmotionType emotion = EventTypeExtension::toEmotion(row.type());
        queue.addWaitForDestroy(cast().addBalloon(cast().getActor(row.character()), emotion));
    });
}

TaskPtr createAnimationTask(const Row& row) {
    // value() requires a type that has a trigger. createActingTask() ensures this by testing
    // isAnimation() first.
    const Character::Trigger trigger = EventTypeExtension::toAnimationTrigger<Character::Trigger>(row.type()).value();
    return createWorkTask(row, [&row, trigger](TaskQueue& queue) {
        const Ref<Character> actor = cast().getActor(row.character());
        if (!actor) return;
        queue.add(actor->createWaitForIdleStateTask());
        queue.add([actor, trigger] {
            // Checked again because the wait for the idle state can take many frames, in which the
            // character may have been removed.
            if (actor) actor->setUniqueAnimationTrigger(trigger);
        });
        queue.addWait(startingTime);
        queue.add(actor->createWaitForNormalAnimationTask());
    });
}

/// Null for a command that is not acted out by a character.
TaskPtr createActingTask(const Row& row, TaskSystem& backgroundTasks) {
    // Balloons and animations are whole groups of types, so they are recognised by a test before
    // the switch handles the single commands.
    if (EventTypeExtension::isBalloon(row.type())) return createBalloonTask(row);
    if (EventTypeExtension::isAnimation(row.type())) return createAnimationTask(row);
    switch (row.type()) {
        using enum EventType;
        case SetToLeft:
        case SetToRight: return createEnterTask(row, backgroundTasks, /*skipAnimation=*/true);
        case EnterLeft:
        case EnterRight: return createEnterTask(row, backgroundTasks, /*skipAnimation=*/false);
        case AppearFromLeft:
        case AppearFromRight: return createAppearTask(row, backgroundTasks);
        case Exit: return createExitTask(row);
        case Escape: return createEscapeTask(row);
        case ReturnToReal: return createReturnToRealTask(row);
        default: return nullptr;
    }
}

TaskPtr createInformationTask(const Row& row) {
    return createWorkTask(row, [&row](TaskQueue& queue) {
        // Holds the queue until the window is destroyed, which makes closing it the signal to go
        // on.
        queue.addWaitForDestroy(scene().uiRoot()->showInformation(row.title, row.text));
    });
}

TaskPtr createHelpTask(const Row& row) {
    return createWorkTask(row, [&row](TaskQueue& queue) {
        queue.addWaitForDestroy(NoticeDescriptionDialog::openHelp(*scene().uiRoot(), row.path));
    });
}

TaskPtr createPrerocessTask(const Row& row) {
    // Gives an instant command the form of a task, so that it takes effect when its step runs and
    // not while next() collects the rows.
    const auto queue = TaskQueue::of([&row] { applyAtOnce(row); });
    if (row.duration > 0) queue->addWait(row.duration);
    return queue;
}

// The lines are taken by value because the coroutine outlives the call that made it. A line may
// come without a slide, but it must be marked as read before the next is added.
Routine coSpeakTask(std::vector<StoryLine> lines) {
    for (const StoryLine& line : lines) {
        if (const TaskPtr slide = scene().eventStage().story().addStory(line, /*immediate=*/false)) co_yield slide;
        while (!line->read()) co_yield nextFrame;
    }
}

}  // namespace

void applyAtOnce(const Row& row) {
    EventStage& stage = scene().eventStage();
    switch (row.type()) {
        using enum EventType;
        case PrepareToSpeak: stage.story().addStory(nullptr, /*immediate=*/true); break;
        case SetBackground: stage.setEventBackground(row.path); break;
        case SetForeground: stage.setEventForeground(row.path); break;
        case ChangeBGM: scene().music().changeEventBGM(row.bgm()); break;
        case SetToLeft:
        case SetToRight:
            // The world is made to fit the newcomer before it enters: a spirit opens the spirit
            // world, and anyone else brings back the real one.
            cast().changeWorldImmediate(isSpirit(row.character()));
            cast().enterEventCharacter(row.character(), sideOf(row), row.path, /*skipAnimation=*/true);
            break;
        case ReturnToReal:
            cast().changeWorldImmediate(/*isSpirit=*/false);
            cast().exitAllSpiritEventCharacters(/*skipAnimation=*/true);
            break;
        case SkipSpawnEnemy: scene().field().setSkipSpawnEnemy(true); break;
        case HideHud: scene().hideHud(); break;
        case Ending: stage.requestEnding(); break;
        default:
            // Faces are a group of types too. A type that is neither listed above nor a face has
            // no immediate form and is passed over.
            if (const auto face = EventTypeExtension::toFace(row.type()))
                cast().setCharacterFace(row.character(), *face);
    }
}

TaskPtr createTask(const Row& row, TaskSystem& backgroundTasks) {
    // Acted commands come first, as they are the ones that heed `row.wait` here. The tasks made
    // below are returned as they are, without the detour to the background.
    if (const TaskPtr acting = createActingTask(row, backgroundTasks)) {
        return addTaskToPreferredGroup(row, acting, backgroundTasks);
    }
    switch (row.type()) {
        case EventType::WaitForSeconds: return std::make_shared<WaitTask>(row.duration);
        case EventType::Infomation: return createInformationTask(row);
        case EventType::Help: return createHelpTask(row);
        case EventType::Reset: return scene().eventStage().resetEvent();
        default: break;
    }
    // Tested last, so a command that has a timed form above gets that one. What remains is
    // reported by the assertion and yields no task.
    if (EventCommands::isInstant(row)) return createPrerocessTask(row);
    DebugUtil::assertThat(false, "Ignored event: " + std::string(enumName(row.type())));
    return nullptr;
}

TaskPtr createSpeakTask(std::vector<StoryLine> lines, float duration) {
    if (lines.empty()) return nullptr;
    const auto queue = TaskQueue::of(coSpeakTask(std::move(lines)));
    // The pause follows the reading of the last line, not each line.
    if (duration > 0) queue->addWait(duration);
    return queue;
}

}  // namespace vesper::EventTasks
