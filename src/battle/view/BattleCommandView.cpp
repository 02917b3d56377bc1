/*
 * Builds the controllers for the party's spirits and passes messages between them, the player and
 * the stage. setup must come first, since it stores the player and fills the list of controllers
 * that the other methods walk through. Button presses go to the current stage through a shared
 * frame lock, while taps on a controller reach it as encouragement. Cooling down is a queue of
 * tasks that changes the player, plays an effect, waits for the controllers and then tells them
 * that it is over.
 */
#include "battle/view/BattleCommandView.h"

#include "app/tasks/TaskQueue.h"
#include "assets/R.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "battle/view/ActionTimeline.h"
#include "battle/view/MagicController.h"
#include "battle/view/UnionButton.h"
#include "data/runtime/DataManager.h"
#include "data/save/PlayData.h"
#include "engine/core/Fields.h"
#include "engine/widgets/Text.h"
#include "ui/base/FrameExclusion.h"
#include "ui/base/WaitTasks.h"
#include "ui/effects/AnimatorEffect.h"

namespace vesper {
namespace {

constexpr std::size_t slotCount = 4;

// The press is dropped if the lock is refused or there is no stage. The lock is asked first, so it
// is requested even without a stage.
void reportPress(void (IBattleStage::*handler)()) {
    const Ref<IBattleStage> stage = IBattleStage::current();
    if (FrameExclusion::getSharedLock() && stage) std::invoke(handler, *stage);
}

}  // namespace

// The player must not be null. A party of three spirits gets three controllers and then an empty
// one, to fill the four slots.
void BattleCommandView::setup(Ref<PlayerBattleCharacter> player) {
    _player = std::move(player);
    _union->setPlayer(_player);
    for (const MagicType type : playData().magics().currentParty().types()) addController(_player->getMagic(type));
    while (_magicControllers.size() < slotCount) addController(nullptr);
}

// With no controllers this is true, so the answer means something only after setup.
bool BattleCommandView::isInitialized() const {
    return std::ranges::all_of(_magicControllers, [](const auto& controller) { return controller->isInitialized(); });
}

// Empty slots are left out, so an index here need not match one in magicControllers().
std::vector<BattleMagicPtr> BattleCommandView::magics() const {
    std::vector<BattleMagicPtr> magics;
    for (const auto& controller : _magicControllers) {
        if (controller->magic()) magics.push_back(controller->magic());
    }
    return magics;
}

Ref<IBattleStage> BattleCommandView::scene() {
    return BattleContext::scene();
}

Ref<PlayerBattleCharacter> BattleCommandView::player() {
    return BattleContext::player();
}

void BattleCommandView::setInteractable(bool interactable) {
    for (const auto& controller : _magicControllers) controller->setInteractable(interactable);
}

// Goes through the controllers in party order and reserves MP for each magic that still fits. With
// 10 MP and costs of 4, 7 and 5, the first fits, the second would make 11 and is passed over, and
// the third fits with 9. A magic that is passed over reserves nothing. At 0 MP even a free magic
// is unavailable.
void BattleCommandView::updateMagicAvailability() {
    if (!_player) return;
    const uint32_t mp = _player->mp();
    uint32_t spent = 0;
    for (const auto& controller : _magicControllers) {
        if (!controller->magic()) continue;
        const uint32_t cost = controller->magic()->magicPower();
        const bool affordable = mp > 0 && spent + cost <= mp;
        if (affordable) spent += cost;
        controller->setAvailable(affordable);
    }
}

void BattleCommandView::onDamaged() {
    for (const auto& controller : _magicControllers) controller->onDamaged();
}

// The steps run in this order. Each one holds a Ref and tests it, since the view may be gone by
// the time its turn comes.
TaskPtr BattleCommandView::createCoolDownTask() {
    const auto queue = std::make_shared<TaskQueue>();
    queue->add([self = Ref(this)] {
        if (self) self->beginCoolDown();
    });
    queue->add(createCoolDownEffectTask());
    queue->add(createWaitForMagicControllerTask());
    queue->add([self = Ref(this)] {
        if (self) self->endCoolDown();
    });
    return queue;
}

TaskPtr BattleCommandView::createWaitForMagicControllerTask() {
    return waitUntilOrGone(this, [](const BattleCommandView& view) {
        return std::ranges::none_of(view._magicControllers,
                                    [](const auto& controller) { return controller->isInTransition(); });
    });
}

void BattleCommandView::onClickRun() {
    reportPress(&IBattleStage::onClickRun);
}

void BattleCommandView::onClickUnion() {
    reportPress(&IBattleStage::onClickUnion);
}

void BattleCommandView::onClickCoolDown() {
    reportPress(&IBattleStage::onClickCoolDown);
}

void BattleCommandView::onClickPause() {
    reportPress(&IBattleStage::onClickPause);
}

void BattleCommandView::onOperation() {
    // Takes no frame lock, unlike the buttons, so a tap here does not use up the frame's press.
    if (const auto stage = scene()) stage->onEncourage();
}

void BattleCommandView::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("timeline", _timeline);
    f("union", _union);
    f("nextMp", _nextMp);
    f("magicControllersRoot", _magicControllersRoot);
    f("magicControllerPrefab", _magicControllerPrefab);
    f("coolDownEffectRoot", _coolDownEffectRoot);
    f("coolDownEffectPrefab", _coolDownEffectPrefab);
}

void BattleCommandView::onWake() {
    AbstractUIComponent::onWake();
    // The union button is connected here in code; the run, cool-down and pause handlers are
    // registered by name in registerBattleViewTypes.
    _union->actionOnClick().add(this, &BattleCommandView::onClickUnion);
}

void BattleCommandView::onLateUpdate() {
    if (_player) _nextMp->setText(std::to_string(_player->nextMp()));
}

void BattleCommandView::addController(BattleMagicPtr magic) {
    const Ref<MagicController> controller = _magicControllerPrefab.instantiate(_magicControllersRoot);
    controller->setup(std::move(magic));
    controller->actionOnOperation().add(this, &BattleCommandView::onOperation);
    _magicControllers.push_back(controller);
}

void BattleCommandView::beginCoolDown() {
    // The player changes before the controllers are told, so they can already read the new state.
    if (_player) _player->coolDown();
    for (const auto& controller : _magicControllers) controller->onBeginCoolDown();
}

TaskPtr BattleCommandView::createCoolDownEffectTask() {
    const auto queue = std::make_shared<TaskQueue>();
    // The effect is created when this step runs, not when the queue is built, and its wait joins
    // the same queue, which therefore lasts until the effect exits. The queue is captured by
    // reference because a shared pointer held by its own step would keep it alive forever.
    queue->add([self = Ref(this), &queue = *queue] {
        if (!self) return;
        queue.add(self->_coolDownEffectPrefab.instantiate(self->_coolDownEffectRoot)->createWaitForExitTask());
        R::playSE(R::SE::Battle_CoolDown);
    });
    return queue;
}

void BattleCommandView::endCoolDown() {
    for (const auto& controller : _magicControllers) controller->onEndCoolDown();
}

}  // namespace vesper
