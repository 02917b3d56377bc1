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
using Work = void (*)(const Row& row, TaskQueue& queue);

/// Long enough for an animator to have answered a trigger, and a character to have set off.
constexpr float startingTime = 0.1f;

DungeonScene& scene() {
    return *DungeonScene::current();
}

EventCast& cast() {
    return scene().eventStage().cast();
}

Side sideOf(const Row& row) {
    using enum EventType;
    const EventType type = row.type();
    return type == SetToLeft || type == AppearFromLeft || type == EnterLeft ? Side::Left : Side::Right;
}

void appear(const Row& row, TaskQueue& queue) {
    const Ref<EventCharacter> character = cast().appearEventCharacter(row.character(), sideOf(row), row.path);
    if (!character) return;
    queue.addWait(startingTime);
    queue.add(character->createWaitForIdleStateTask());
    queue.add(character->createWaitForNormalAnimationTask());
}

void enter(const Row& row, TaskQueue& queue) {
    const bool skipAnimation = EventCommands::isInstant(row);
    const auto character = cast().enterEventCharacter(row.character(), sideOf(row), row.path, skipAnimation);
    if (!character) return;
    queue.addWait(startingTime);
    queue.add(character->createWaitForNormalAnimationTask());
}

void leave(const Row& row, TaskQueue& queue) {
    const Ref<EventCharacter> character = cast().getEventCharacter(row.character());
    if (!character) return;
    queue.add(character->createWaitForIdleStateTask());
    queue.add([&row] {
        if (row.type() == EventType::Escape) {
            cast().escapeEventCharacter(row.character());
        } else {
            cast().exitEventCharacter(row.character());
        }
    });
    queue.addWaitForDestroy(character);
}

void returnToReal(const Row& /*row*/, TaskQueue& queue) {
    for (const auto& spirit : cast().exitAllSpiritEventCharacters(/*skipAnimation=*/false)) {
        queue.addWaitForDestroy(spirit);
    }
    queue.add(cast().createChangeToRealTask());
}

void showBalloon(const Row& row, TaskQueue& queue) {
    const EmotionType emotion = EventTypeExtension::toEmotion(row.type());
    queue.addWaitForDestroy(cast().addBalloon(cast().getActor(row.character()), emotion));
}

void animate(const Row& row, TaskQueue& queue) {
    const Ref<Character> actor = cast().getActor(row.character());
    if (!actor) return;
    const Character::Trigger trigger = EventTypeExtension::toAnimationTrigger<Character::Trigger>(row.type()).value();
    queue.add(actor->createWaitForIdleStateTask());
    queue.add([actor, trigger] {
        if (actor) actor->setUniqueAnimationTrigger(trigger);
    });
    queue.addWait(startingTime);
    queue.add(actor->createWaitForNormalAnimationTask());
}

void showInformation(const Row& row, TaskQueue& queue) {
    queue.addWaitForDestroy(scene().uiRoot()->showInformation(row.title, row.text));
}

void showHelp(const Row& row, TaskQueue& queue) {
    queue.addWaitForDestroy(NoticeDescriptionDialog::openHelp(*scene().uiRoot(), row.path));
}

/// The work, after `prelude` if there is one, and then the row's duration.
TaskPtr createWorkTask(const Row& row, Work work, TaskPtr prelude = nullptr) {
    return TaskQueue::of(std::move(prelude), [&row, work](TaskQueue& queue) {
        work(row, queue);
        queue.addWait(row.duration);
    });
}

/// Work that the step waits for, or, for a row that does not wait, that goes on under the following steps.
TaskPtr inPreferredGroup(const Row& row, TaskPtr task, TaskSystem& backgroundTasks) {
    if (row.wait) return task;
    return std::make_shared<Task>([task, &backgroundTasks] { backgroundTasks.add(task); });
}

/// Before a spirit comes on, the spirit world opens and its place is cleared. Null for anyone else.
TaskPtr preprocessInstantiateSpirit(const Row& row, TaskSystem& backgroundTasks) {
    if (!isSpirit(row.character())) return nullptr;
    const auto prelude = std::make_shared<TaskQueue>();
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

TaskPtr createPrerocessTask(const Row& row) {
    const auto queue = TaskQueue::of([&row] { applyAtOnce(row); });
    if (row.duration > 0) queue->addWait(row.duration);
    return queue;
}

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
            if (const auto face = EventTypeExtension::toFace(row.type()))
                cast().setCharacterFace(row.character(), *face);
    }
}

TaskPtr createTask(const Row& row, TaskSystem& backgroundTasks) {
    const auto onStage = [&](Work work, TaskPtr prelude = nullptr) {
        return inPreferredGroup(row, createWorkTask(row, work, std::move(prelude)), backgroundTasks);
    };
    switch (row.type()) {
        using enum EventType;
        case WaitForSeconds: return std::make_shared<WaitTask>(row.duration);
        case SetToLeft:
        case SetToRight:
        case EnterLeft:
        case EnterRight: return onStage(enter, preprocessInstantiateSpirit(row, backgroundTasks));
        case AppearFromLeft:
        case AppearFromRight: return onStage(appear, preprocessInstantiateSpirit(row, backgroundTasks));
        case Exit:
        case Escape: return onStage(leave);
        case ReturnToReal: return onStage(returnToReal);
        case Infomation: return createWorkTask(row, showInformation);
        case Help: return createWorkTask(row, showHelp);
        case Reset: return scene().eventStage().resetEvent();
        default: break;
    }
    if (EventTypeExtension::isBalloon(row.type())) return onStage(showBalloon);
    if (EventTypeExtension::isAnimation(row.type())) return onStage(animate);
    if (EventCommands::isInstant(row)) return createPrerocessTask(row);
    DebugUtil::assertThat(false, "Ignored event: " + std::string(enumName(row.type())));
    return nullptr;
}

TaskPtr createSpeakTask(std::vector<StoryLine> lines, float duration) {
    if (lines.empty()) return nullptr;
    const auto queue = TaskQueue::of(coSpeakTask(std::move(lines)));
    if (duration > 0) queue->addWait(duration);
    return queue;
}

}  // namespace vesper::EventTasks
