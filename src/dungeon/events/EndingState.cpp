/*
 * Plays the ending and leads back to the title. Entering hands coShow() to the event stage and
 * queues the start of the credits; update() then waits until pictures and credits are both done.
 * That wait and a tap on skip meet in endEvents(), which lets only a successful change of state go
 * on to the fade, the farewell dialog and the title scene. The last steps run in the scene's
 * transition queue, since this state's own queue is cleared on exit.
 */
#include "dungeon/events/EndingState.h"

#include "app/scenes/GameSceneManager.h"
#include "assets/R.h"
#include "assets/sound/SoundManager.h"
#include "data/runtime/DataManager.h"
#include "dungeon/DungeonScene.h"
#include "dungeon/events/EndingView.h"
#include "dungeon/events/EventStage.h"
#include "dungeon/results/RunResults.h"
#include "dungeon/stage/DungeonUIRoot.h"
#include "engine/widgets/Button.h"
#include "menus/credits/StaffView.h"
#include "ui/dialogs/CommonDialogs.h"
#include "ui/effects/AbstractFadeObject.h"
#include "ui/effects/SwitchingContent.h"

namespace vesper {

namespace {

/// The credits count as done until they have begun, which takes them a frame.
constexpr float creditsStartingTime = 0.5f;
constexpr float musicFadeDuration = 3;

void sayFarewell(DungeonScene& scene) {
    scene.setInteractable(true);
    const auto texts = dataManager().locale()[LocaleCategory::Information];
    const auto dialog = scene.uiRoot()->showInformation(texts.getTextOrEmpty("dialog/ReturnToTitle/Title"),
                                                        texts.getTextOrEmpty("dialog/ReturnToTitle/Message"));
    // The dungeon is left and the title requested only when the dialog closes, with the results
    // settled before the next scene is added.
    dialog->actionOnClosed().add(&scene, [&scene] {
        scene.results().onExitDungeon(/*isGoal=*/true);
        GameSceneManager::instance()->addNextScene(R::Scene::Title);
    });
}

}  // namespace

void EndingState::enter() {
    const EndingMasterData* ending = dataManager().ending();
    const Ref<EndingView> pictures = owner().endingView();
    const Ref<StaffView> credits = owner().bottomView().staffView;
    if (ending) credits->setInterval(ending->interval);
    pictures->initialize();
    owner().eventStage().changeEventMode(true, coShow(), nullptr);

    // The credits start once the pictures have loaded and the delay has passed. Without an ending
    // row the delay is 0.
    _taskQueue.clear();
    _taskQueue.addWaitUntil([pictures] { return pictures->isReady(); });
    _taskQueue.addWait(ending ? ending->delay : 0);
    _taskQueue.add([credits] { credits->start(); });
}

void EndingState::update() {
    _taskQueue.update();
    // An empty queue means either that the credits have just been started or that an attempt to
    // end has failed. Both cases queue the waits again, so a failed attempt is repeated.
    if (_taskQueue.hasTasks()) return;
    _taskQueue.addWait(creditsStartingTime);
    _taskQueue.addWaitUntil([this] { return owner().endingView()->isDone(); });
    _taskQueue.addWaitUntil([this] { return owner().bottomView().staffView->isDone(); });
    _taskQueue.add([this] { endEvents(); });
}

// A tap during the full-screen fade is ignored, and the sound plays only if the tap really ended
// the ending.
void EndingState::onClickSkip() {
    if (!owner().fullFadeScreen()->isPlaying() && endEvents()) R::playSE(R::SE::Common_Decide);
}

Routine EndingState::coShow() {
    DungeonScene& scene = owner();
    if (!scene.completedOnStart()) scene.skipButton()->object().setActive(false);
    while (!scene.endingView()->isReady()) co_yield nextFrame;

    R::playBGM(BGMType::Ending);
    scene.bottomView().content->object().setActive(false);
    scene.bottomView().staffView->object().setActive(true);
    scene.endingView()->play();
}

bool EndingState::endEvents() {
    // Guards against ending twice: if the change of state is refused, the fade and the farewell
    // are not queued again.
    if (!next(State::None)) return false;
    returnToTitle();
    return true;
}

void EndingState::returnToTitle() {
    DungeonScene& scene = owner();
    scene.setInteractable(false);
    scene.fullFadeScreen()->play(/*reverse=*/false, /*startWithCurrentColor=*/true);
    SoundManager::instance()->stopBGM(musicFadeDuration);
    // While these tasks wait, the scene does not update its state machine, so no state can act
    // behind the fade.
    scene.transitionTaskQueue().addWaitWhile([&scene] { return scene.fullFadeScreen()->isPlaying(); });
    scene.transitionTaskQueue().add([&scene] { sayFarewell(scene); });
}

}  // namespace vesper
