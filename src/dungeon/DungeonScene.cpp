/*
 * Drives the dungeon scene from waking to leaving and passes most of the work to the collaborators
 * built in the constructor. Waking fills the state machine; starting readies the player, the run,
 * the field, the UI and the event stage, in an order where later steps use the results of earlier
 * ones. Each frame then advances the two task queues, the current state and the battle actions.
 * Taps go to the current state, so what a button does depends on the state, and canOperate()
 * decides whether a pause is allowed.
 */
#include "dungeon/DungeonScene.h"

#include "app/scenes/GameSceneManager.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "battle/view/BattleCommandView.h"
#include "battle/view/StatusPanels.h"
#include "data/runtime/DataManager.h"
#include "dungeon/BattleActionQueue.h"
#include "dungeon/events/EndingView.h"
#include "dungeon/events/EventStage.h"
#include "dungeon/events/SeamlessEvents.h"
#include "dungeon/events/TutorialGuide.h"
#include "dungeon/results/RunResults.h"
#include "dungeon/stage/BattleField.h"
#include "dungeon/stage/DungeonMusic.h"
#include "dungeon/stage/DungeonUIRoot.h"
#include "dungeon/stage/StageEffects.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "menus/credits/StaffView.h"
#include "menus/quests/PauseDialog.h"
#include "menus/story/StoryScrollView.h"
#include "ui/effects/Overlay.h"
#include "ui/effects/SwitchingContent.h"

namespace vesper {
namespace {

constexpr int battleFrameRate = 30;

}  // namespace

void DungeonScene::Hud::fields(Fields& f) {
    f("playerStatus", playerStatus);
    f("enemyStatus", enemyStatus);
}

void DungeonScene::BottomView::fields(Fields& f) {
    f("fadeScreen", fadeScreen);
    f("content", content);
    f("commandView", commandView);
    f("storyView", storyView);
    f("staffView", staffView);
}

// The collaborators receive the scene while it is only partly built. The run, the state machine
// and the queues are declared after them and do not exist yet, so a collaborator's constructor may
// keep the reference but must not call back through it. The dungeon and the quest point at shared
// empty objects, so dungeon() and quest() have something to return before setupRun() has chosen.
DungeonScene::DungeonScene()
    : _field(std::make_unique<BattleField>(*this)),
      _actions(std::make_unique<BattleActionQueue>(*this)),
      _effects(std::make_unique<StageEffects>(*this)),
      _music(std::make_unique<DungeonMusic>()),
      _results(std::make_unique<RunResults>(*this)),
      _eventStage(std::make_unique<EventStage>(*this)),
      _seamlessEvents(std::make_unique<SeamlessEvents>(*this)),
      _guide(std::make_unique<TutorialGuide>(*this)),
      _dungeon(&emptyDungeon()),
      _quest(&emptyQuest()),
      _run(std::make_shared<DungeonPlayData>()) {}

// Defined here because the header only declares the collaborators' types, and the unique pointers
// need the full types to delete them.
DungeonScene::~DungeonScene() = default;

Ref<DungeonScene> DungeonScene::current() {
    const Ref<GameSceneManager> manager = GameSceneManager::instance();
    return manager ? manager->currentScene().as<DungeonScene>() : nullptr;
}

void DungeonScene::fields(Fields& f) {
    AbstractEventPlayerSceneOf::fields(f);
    f("mainCanvasGroup", _mainCanvasGroup);
    f("overlay", _overlay);
    f("fullFadeScreen", _fullFadeScreen);
    f("skipButton", _skipButton);
    f("pauseButton", _pauseButton);
    f("hud", _hud);
    f("bottomView", _bottomView);
    f("endingView", _endingView);
    f("battleView", *_field);
    f("effectProperty", *_effects);
    f("eventView", *_eventStage);
    f("guide", *_guide);
}

void DungeonScene::onWake() {
    AbstractEventPlayerSceneOf::onWake();
    IBattleStage::setCurrent(this);
    engine().clock().setTargetFrameRate(battleFrameRate);
    _guide->onWake();
    addRoundStates(_fsm);
    addEventStates(_fsm);
    // initialize() reads this key again and waits for less when it has become Event by then.
    _fsm.setInitialKey(State::Start);
}

void DungeonScene::onStart() {
    AbstractEventPlayerSceneOf::onStart();
    setInteractable(false, true);
    _bottomView.content->push(&_bottomView.commandView->object(), true);
    _bottomView.storyView->object().setActive(false);
    _bottomView.staffView->object().setActive(false);

    // The player starts with a fresh spec and no earlier status. This must come before setupRun():
    // a new run saves the player's status at once, and a resumed one sets the same player up again
    // with the saved status.
    player()->setup(playData().createBattleSpec(), nullptr);
    setupRun();
    _field->setup();
    setupUI();
    _eventStage->setup();
    _field->spawnNext();
}

// Needs the player and the chosen quest, so it follows setupRun(). With the empty quest still in
// place, the pause button would be set by the wrong quest.
void DungeonScene::setupUI() {
    _bottomView.commandView->setup(player());
    _hud.playerStatus->setPlayer(player());
    _pauseButton->setInteractable(!isOpeningOrTutorial());
}

Routine DungeonScene::initialize() {
    co_yield AbstractEventPlayerSceneOf::initialize();
    co_yield WaitUntil{[this] { return _eventStage->isPrepared(); }};
    // The preparation is started in every case; only the wait for it depends on the first state.
    // After an opening story, isBattlePrepared() tells whether it has finished.
    const RoutineHandle preparation = startRoutine(coPrepareBattle());
    // An opening story need not wait for the battle that follows it.
    if (_fsm.initialKey() != StateKey(State::Event)) co_yield preparation.finished();
}

void DungeonScene::onUpdate() {
    if (isInSceneTransition()) return;

    _effects->dropDestroyed();
    _taskQueue.update();
    _transitionTaskQueue.update();
    // Tested after the queue's own update, so the states go on in the same frame in which the last
    // transition task ends. The ordinary task queue above is not held back by a transition.
    if (!_transitionTaskQueue.hasTasks()) {
        _fsm.update();
        // The pause dialog sets the time scale to 0, which stops the battle actions here while the
        // state machine keeps updating.
        if (engine().clock().timeScale() > 0) _actions->update();
    }
    _music->applyEventBGM();
}

void DungeonScene::onLateUpdate() {
    _eventStage->onLateUpdate();
    _bottomView.commandView->updateMagicAvailability();
}

// False as well when the machine has no current state.
bool DungeonScene::nextSeamlessEvent(State nextState) {
    return _fsm.currentState() && _fsm.currentState()->nextSeamlessEvent(nextState);
}

Ref<DungeonUIRoot> DungeonScene::uiRoot() const {
    return AbstractScene::uiRoot().as<DungeonUIRoot>();
}

bool DungeonScene::isStoryViewActive() const {
    return _bottomView.storyView->object().activeSelf();
}

void DungeonScene::hideHud() {
    _hud.playerStatus->hide();
    _hud.enemyStatus->hide();
}

// The canvas group is the only place where this flag is kept, so a change to its raycast blocking
// also changes what canOperate() answers.
bool DungeonScene::isInteractable() const {
    return _mainCanvasGroup->blocksRaycasts();
}

// Enabling plays the dimmer in reverse and disabling plays it forwards, both from its current
// colour, so a call in the middle of a fade turns it round without a jump.
void DungeonScene::setInteractable(bool enabled, bool skipAnimation) {
    FadeImage& dimmer = *_bottomView.fadeScreen;
    dimmer.object().setActive(true);
    dimmer.play(enabled, true);
    if (skipAnimation) dimmer.stop();

    // The guide goes on only when the controls are enabled during Operation. Enabling them in
    // another state leaves it paused.
    if (enabled && state() == State::Operation) {
        _guide->resumeGuide();
    } else {
        _guide->pauseGuide();
    }
    _mainCanvasGroup->setBlocksRaycasts(enabled);
}

// Tells the state that the player has acted, then calls the handler for the button. Both calls use
// the state held in the local variable, so they reach the same one even if onOperation() changes
// the current state. Without a current state the tap is dropped.
void DungeonScene::operate(void (AbstractState::*handler)()) {
    AbstractState* const current = _fsm.currentState();
    if (!current) return;
    current->onOperation();
    (current->*handler)();
}

void DungeonScene::onClickRun() {
    operate(&AbstractState::onClickRun);
}

void DungeonScene::onClickUnion() {
    operate(&AbstractState::onClickUnion);
}

void DungeonScene::onClickCoolDown() {
    operate(&AbstractState::onClickCoolDown);
}

// Does not go through operate(), so a skip does not count as an operation for the state. The state
// is tested first, so the shared lock is not asked for when nobody would receive the tap.
void DungeonScene::onClickSkip() {
    if (_fsm.currentState() && FrameExclusion::getSharedLock()) _fsm.currentState()->onClickSkip();
}

void DungeonScene::onEncourage() {
    _seamlessEvents->onEncourage();
}

void DungeonScene::onClickPause() {
    if (isInSceneTransition() || uiRoot()->hasDialogs() || _actions->hasTasks() || !canOperate()) return;

    R::playSE(R::SE::Common_Decide);
    // Time stands still until the closed handler below sets the scale back to 1, so every way out
    // of the dialog has to raise that event.
    engine().clock().setTimeScale(0);
    const Ref<PauseDialog> dialog = uiRoot()->createDialog<PauseDialog>(R::Dialog::PauseDialog);
    dialog->setup(quest(), round());
    dialog->actionOnClosed().add([] { engine().clock().setTimeScale(1); });
    // The tap on giving up only adds a second closed handler. The run is therefore abandoned when
    // the dialog closes, not while it is still open.
    dialog->actionOnClickGiveUp().add(this,
                                      [this, dialog] { dialog->actionOnClosed().add(this, &DungeonScene::giveUp); });
}

// The escape task goes to the scene's task queue rather than to the actions, so clearing the
// actions drops the pending ones without dropping the escape. Leaving for None first takes the
// current state out of play.
void DungeonScene::giveUp() {
    _fsm.changeState(State::None);
    _taskQueue.add(_actions->createEscapeTask());
    _actions->clear();
}

// Returns false whether it pauses or shows the notice. onClickPause() makes its own checks again,
// including those for open dialogs and queued actions.
bool DungeonScene::onBack() {
    if (!isInSceneTransition() && isInitialized() && canOperate()) {
        onClickPause();
    } else {
        showInvalidOperationNotice();
    }
    return false;
}

bool DungeonScene::isSpiritWorld() const {
    return _eventStage->isSpiritWorld();
}

bool DungeonScene::isFowardEventCharacter(const Ref<EventCharacter>& character) const {
    return _eventStage->isFowardEventCharacter(character);
}

std::optional<DungeonScene::Side> DungeonScene::getEventCharacterSide(const Ref<EventCharacter>& character) const {
    return _eventStage->getEventCharacterSide(character);
}

std::optional<float> DungeonScene::getEventCharacterPositionX(const Ref<EventCharacter>& character) const {
    return _eventStage->getEventCharacterPositionX(character);
}

Ref<EventCharacter> DungeonScene::getEventCharacter(EventCharacterType type) {
    return _eventStage->getEventCharacter(type);
}

}  // namespace vesper
