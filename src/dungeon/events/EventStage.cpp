/*
 * Switches the dungeon between battle and story event, and loads the spirits' pictures that an
 * event needs. A switch has two halves: onChangingEventMode lets go of the old pictures, and
 * onChangeEventMode swaps music, views and objects. The immediate form runs both in one call,
 * while the animated one queues the second behind a covering overlay and uncovers only when the
 * new side is ready. An event has to be set as the current one before its pictures are prepared,
 * since coPrepareEvents reads it.
 */
#include "dungeon/events/EventStage.h"

#include "app/util/ObjectExtensions.h"
#include "assets/R.h"
#include "assets/SpiritUtil.h"
#include "battle/view/StatusPanels.h"
#include "data/runtime/DataManager.h"
#include "dungeon/DungeonScene.h"
#include "dungeon/events/QuestEvent.h"
#include "dungeon/events/SeamlessEvents.h"
#include "dungeon/events/SpiritEventCharacter.h"
#include "dungeon/stage/DungeonMusic.h"
#include "dungeon/stage/DungeonUIRoot.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Button.h"
#include "menus/story/StoryScrollView.h"
#include "ui/actors/Balloon.h"
#include "ui/effects/Overlay.h"

namespace vesper {

namespace {

void cover(FadeImage& screen) {
    // Starting from the current colour lets this take over from a fade that is still running.
    screen.play(/*reverse=*/false, /*startWithCurrentColor=*/true);
}

void uncover(FadeImage& screen) {
    screen.play(/*reverse=*/true, /*startWithCurrentColor=*/true);
}

void uncoverAtOnce(FadeImage& screen) {
    uncover(screen);
    screen.stop();
}

/// Every layer and face of every spirit that the event names.
std::vector<SpiritUtil::Path> spiritPictures(const QuestEventData& event) {
    // A set, since a spirit usually has many rows and its pictures are wanted once.
    OrderedSet<EventCharacterType> spirits;
    for (const QuestEventMasterData* row : event.events()) {
        if (EventCharacterTypeExtension::isSpirit(row->character())) spirits.insert(row->character());
    }

    std::vector<SpiritUtil::Path> paths;
    for (const EventCharacterType spirit : spirits) {
        const CostumeType costume = SpiritEventCharacter::getCostume(spirit);
        for (const SpiritCharacterLayer layer : {SpiritCharacterLayer::Body, SpiritCharacterLayer::Costume}) {
            paths.push_back(SpiritUtil::all.getLayerSpritePath(spirit, layer, costume));
        }
        for (const FaceType face : enumValues<FaceType>()) {
            paths.push_back(SpiritUtil::all.getFaceSpritePath(spirit, face));
        }
    }
    return paths;
}

}  // namespace

EventStage::EventStage(DungeonScene& scene) : _scene(scene), _cast(scene), _story(scene) {}

void EventStage::setup() {
    _scene.seamlessEvents().arm(_scene.quest());
    if (const QuestEventData* opening = findOpeningEvent()) {
        if (playData().eventSkippedQuests().contains(_scene.quest().key())) {
            // Skipping still goes through the event, because some commands have effects that
            // outlast it.
            QuestEvent(*opening, /*isSeamless=*/false).skip();
        } else {
            setCurrentEvent(*opening);
            _scene.fsm().setInitialKey(DungeonState::Event);
        }
    }

    changeEventModeImmediate(hasCurrentEvent());
    if (_currentEvent) {
        // Has to follow the change of mode, which clears the cast and resets the backgrounds and
        // would wipe out the scene that this sets.
        _currentEvent->preprocess();
    } else {
        _scene.seamlessEvents().reportStart();
    }
    if (!_scene.music().applyEventBGM()) _scene.music().applyQuestBGM();
    // changeEventModeImmediate does not load anything, so the loading is started here. Without an
    // event it just marks the stage as prepared.
    _scene.startRoutine(coPrepareEvents());
}

void EventStage::setCurrentEvent(const QuestEventData& data, bool isSeamless) {
    _currentEvent = std::make_shared<QuestEvent>(data, isSeamless);
}

void EventStage::setEventBackground(const std::string& name) {
    _backgrounds.setBackground(Backgrounds::getBackgroundSprite(name));
}

void EventStage::setEventForeground(const std::string& name) {
    _backgrounds.setForeground(Backgrounds::getBackgroundSprite(name));
}

TaskPtr EventStage::resetEvent() {
    const auto reset = TaskQueue::of([this] { cover(*_fadeScreen); });
    reset->addWaitWhile([this] { return _fadeScreen->isPlaying(); });
    reset->add([this] {
        clearEventObjects();
        _scene.fsm().currentState()->onResetEvent();
        uncover(*_fadeScreen);
    });
    // The returned task does none of the work; the reset itself runs in the scene's own queue.
    _scene.taskQueue().add(reset);
    return std::make_shared<Task>([] { return TaskResult::Continue; });
}

void EventStage::changeEventMode(bool enabled, Routine subCoroutine, Callback callback) {
    const Ref<Overlay> overlay = _scene.overlay();
    const auto isFading = [overlay] { return overlay->screen()->isPlaying(); };
    onChangingEventMode(enabled);
    overlay->setBlocksRaycasts(true);
    cover(*overlay->screen());
    // Started along with the fade, so that loading uses the time in which the screen is being
    // covered.
    if (enabled) _scene.startRoutine(coPrepareEvents());

    const auto steps = std::make_shared<TaskQueue>();
    steps->addWaitWhile(isFading);
    // The swap waits until the overlay has finished covering, so that it is not seen.
    steps->add([this, enabled] { onChangeEventMode(enabled); });
    steps->addWaitUntil([this, enabled] { return enabled ? _preparedEvent : _scene.isBattlePrepared(); });
    if (subCoroutine) {
        // The routine is started only when its step comes up, so shared ownership keeps it alive
        // until then. `finished` holds back the uncovering until the routine has ended.
        const auto routine = std::make_shared<Routine>(std::move(subCoroutine));
        const auto finished = std::make_shared<SyncTask>();
        steps->add(
            [this, routine, finished] { _scene.startCoroutine(std::move(*routine), [finished] { finished->set(); }); });
        steps->add(finished);
    }
    steps->add([overlay, callback = std::move(callback)] {
        uncover(*overlay->screen());
        // Called as the uncovering begins, while input is still blocked.
        if (callback) callback();
    });
    steps->addWaitWhile(isFading);
    steps->add([overlay] { overlay->setBlocksRaycasts(false); });
    _scene.transitionTaskQueue().add(steps);
}

void EventStage::changeEventMode(bool enabled, Callback callback, bool skipTransition) {
    // On this path the callback runs before the call returns, and no pictures are loaded.
    if (skipTransition) {
        changeEventModeImmediate(enabled, callback);
    } else {
        changeEventMode(enabled, Routine(), std::move(callback));
    }
}

void EventStage::changeEventModeImmediate(bool enabled, const Callback& callback) {
    onChangingEventMode(enabled);
    onChangeEventMode(enabled);
    if (callback) callback();
}

void EventStage::fields(Fields& f) {
    f("fadeScreen", _fadeScreen);
    f("backgrounds", _backgrounds);
    _cast.fields(f);
}

const QuestEventData* EventStage::findOpeningEvent() const {
    // At progress 0 this is the event before the quest, and with no rounds left the one after it.
    // In between, say at progress 2 with a round to go, it is null and the battle starts directly.
    if (_scene.progress() == 0) return _scene.quest().preEvent();
    return _scene.hasRoundsLeft() ? nullptr : _scene.quest().postEvent();
}

void EventStage::onChangingEventMode(bool enabled) {
    if (enabled) return;
    // The set is emptied as its paths are unloaded; otherwise coPrepareEvents would take them for
    // loaded when a later event names them again.
    for (const std::string& path : std::exchange(_eventResourcePaths, {})) R::unloadTemporaryResource(path);
}

void EventStage::onChangeEventMode(bool enabled) {
    _scene.music().clearEventBGM();
    if (enabled) {
        _story.pushStoryView(/*skipAnimation=*/true);
        uncoverAtOnce(*_scene.fullFadeScreen());
        initEventBackground();
    } else {
        _scene.music().applyQuestBGM();
        _story.popStoryView(/*skipAnimation=*/true);
    }
    _scene.setInteractable(enabled, /*skipAnimation=*/true);
    setActiveBattleObjects(!enabled);
    setActiveEventObjects(enabled);
    // Outside the opening and tutorial the button is there during every event, but during a battle
    // only if the player data has skipBattle on.
    _scene.skipButton()->object().setActive(!_scene.isOpeningOrTutorial() && (enabled || playData().skipBattle()));

    _scene.bottomView().storyView->clear();
    uncoverAtOnce(*_fadeScreen);
    // Done in both directions, so that neither an event nor a battle starts with characters or
    // balloons left from before.
    clearEventObjects();
    _scene.uiRoot()->destroyAllDialogs();
}

void EventStage::initEventBackground() {
    const Backgrounds& battle = _scene.field().backgrounds();
    // An event that sets no background of its own plays in front of the battle's.
    _backgrounds.setBackground(battle.background->sprite());
    _backgrounds.setForeground(battle.foreground->sprite());
}

void EventStage::setActiveBattleObjects(bool active) {
    _scene.field().setActive(active);
    _scene.hud().playerStatus->object().setActive(active);
    _scene.hud().enemyStatus->object().setActive(active);
}

void EventStage::clearEventObjects() {
    _cast.clear();
    TransformExtension::destroyChildren(*_scene.uiRoot()->cutInRoot());
    // Balloons hang here and not under their characters, so clearing the cast does not remove
    // them.
    TransformExtension::destroyChildren(*_scene.uiRoot()->uiEffectRoot());
}

Routine EventStage::coPrepareEvents() {
    _preparedEvent = !_currentEvent;
    if (_preparedEvent) co_return;

    // Gathered before the first yield, so that the rest of the routine no longer needs the current
    // event.
    const std::vector<SpiritUtil::Path> paths = spiritPictures(_currentEvent->data());
    co_yield nextFrame;
    std::vector<ResourceResultOf<Sprite>> loads;
    for (const SpiritUtil::Path& path : paths) {
        // Skips a missing path and one that is recorded already. Recording the path is also what
        // lets onChangingEventMode unload it later.
        if (!path || !_eventResourcePaths.insert(*path)) continue;
        loads.push_back(R::loadAsync<Sprite>(*path, /*caching=*/true, /*temporary=*/true));
    }
    // All loads have been started by now, so waiting for them in turn does not make them run one
    // after another.
    for (const ResourceResultOf<Sprite>& load : loads) co_yield load;
    _preparedEvent = true;
}

}  // namespace vesper
