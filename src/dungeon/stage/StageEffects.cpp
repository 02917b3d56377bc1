/*
 * Creates what a battle shows on the stage and in the UI, and wraps the waiting for it into tasks.
 * The `add` methods return the new object, or null when none could be made. Stage effects and
 * cut-ins are also kept in `_effects` and `_cutIns`; the tasks that wait for their destruction
 * watch these lists, which shrink only through `dropDestroyed`. Widgets from `addUIEffect` are in
 * neither list. The `create` methods return tasks that do their work later and refer back to this
 * object or its lists, so it must outlive them.
 */
#include "dungeon/stage/StageEffects.h"

#include "app/tasks/TaskSystem.h"
#include "app/util/WidgetExtensions.h"
#include "assets/locale/LocaleDictionary.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "battle/unions/AbstractUnion.h"
#include "battle/view/BattleActionResultEffect.h"
#include "battle/view/UnionCutIn.h"
#include "data/runtime/DataManager.h"
#include "dungeon/DungeonScene.h"
#include "dungeon/stage/BattleField.h"
#include "dungeon/stage/DungeonUIRoot.h"
#include "dungeon/stage/SpaceTimeTearing.h"
#include "ui/effects/AbstractFadeObject.h"

namespace vesper {
namespace {

// The first function starts the fade, the second reports whether it still plays. Both hold their
// own reference to the fade object, as the task runs after this function has returned.
TaskPtr createFadeTask(Ref<AbstractFadeObject> fade, bool reverse) {
    return std::make_shared<Task>([fade, reverse] { fade->play(reverse, true); },
                                  [fade] { return fade->isPlaying() ? TaskResult::Continue : TaskResult::Finished; });
}

// Captures the list by reference, so the task sees later additions and removals, and the list must
// live as long as the task. A list that is empty from the start finishes it at once.
TaskPtr createWaitForEmptyTask(const auto& list) {
    return std::make_shared<Task>([&list] { return list.empty() ? TaskResult::Finished : TaskResult::Continue; });
}

/// What a spirit says as a union begins. A quest may have lines of its own, in place of the union's.
std::string unionLine(const QuestData& quest, const std::string& unionKey, MagicType type) {
    const auto* ofQuest = dataManager().unionLocales().find(quest.key());
    std::string spirit(enumName(type));
    // The parameter is an `unsigned char` because `tolower` is undefined for negative values other
    // than EOF, which a plain `char` can hold.
    std::ranges::transform(spirit, spirit.begin(), [](unsigned char c) { return std::tolower(c); });

    // For a type whose name is `Fire` and a union key `abc`, the key is `abc/fire`. A quest with
    // an entry of its own replaces the part before the slash. The empty string is the text to fall
    // back on.
    const std::string key = (ofQuest ? ofQuest->localeKey : unionKey) + "/" + spirit;
    const std::string text = dataManager().locale()[LocaleCategory::CutIn].getText(key, "");
    return StringExtension::formatByName(text, LocaleDictionary::instance());
}

}  // namespace

void StageEffects::fields(Fields& f) {
    f("root", _effectProperty.root);
    f("missEffect", _effectProperty.missEffect);
    f("hpDamageEffect", _effectProperty.hpDamageEffect);
    f("mpDamageEffect", _effectProperty.mpDamageEffect);
    f("hpHealEffect", _effectProperty.hpHealEffect);
    f("mpHealEffect", _effectProperty.mpHealEffect);
    f("poisonDamageEffect", _effectProperty.poisonDamageEffect);
}

// Gathers first and loads afterwards: the set keeps one entry for an effect that several enemies
// or spirits share, so each is loaded once. The yields spread the gathering over several frames.
Routine StageEffects::coLoadEffects() const {
    OrderedSet<R::Effect> effects;
    const auto gather = [&effects](const auto& more) {
        for (const R::Effect effect : more) effects.insert(effect);
    };
    gather(R::commonEffects());
    for (const MagicType type : playData().magics().currentParty().types()) gather(R::getMagicEffects(type));
    if (const AbstractUnion* battleUnion = _scene.player()->battleUnion()) {
        if (const std::optional<R::Effect> effect = battleUnion->master().effect()) effects.insert(*effect);
    }
    co_yield nextFrame;

    for (const EnemyData* enemy : _scene.quest().allEnemies()) {
        // The quest's list may hold null enemies, which add nothing but still take their frame.
        if (enemy) gather(enemy->allEffects());
        co_yield nextFrame;
    }
    for (const R::Effect effect : effects) co_yield R::loadAsync<AnimatorEffect>(effect, true, true);
}

// Must go on being called while a task waits on either list, or the dead entries stay and the wait
// does not end.
void StageEffects::dropDestroyed() {
    std::erase(_effects, nullptr);
    std::erase(_cutIns, nullptr);
}

Ref<AnimatorEffect> StageEffects::addEffect(const TemplateOf<AnimatorEffect>& prefab, Vec2 position) {
    const Ref<AnimatorEffect> effect = prefab.instantiate(_effectProperty.root);
    if (!effect) return nullptr;
    effect->transform().setPosition(position);
    // Being in the list is what makes `createWaitForEffectDestructionTask` wait for this effect.
    _effects.push_back(effect);
    return effect;
}

Ref<AnimatorEffect> StageEffects::addEffect(std::optional<R::Effect> type, AbstractBattleCharacter* character) {
    if (!type || !character) return nullptr;
    const Ref<AnimatorEffect> effect = addEffect(R::load<AnimatorEffect>(*type), character->effectRootPosition());
    // Only the player's effects are turned, and only those that allow it; on other characters they
    // keep the direction they were made with.
    if (effect && character == _scene.player().get() && R::canTurnOver(*type)) effect->turnOver();
    // Not tied to `effect`: the sound plays even when no object could be made.
    if (const std::optional<R::SE> sound = R::getEffectSE(*type)) R::playSE(*sound);
    return effect;
}

// The parent is the UI's effect layer, while `position` is a point of the world, so it has to be
// converted for the widget's transform. The widget is not tracked, and no task here waits for it.
Ref<AnimatorUIEffect> StageEffects::addUIEffect(const TemplateOf<AnimatorUIEffect>& prefab, Vec2 position) {
    const Ref<AnimatorUIEffect> effect = prefab.instantiate(_scene.uiRoot()->uiEffectRoot());
    if (effect) RectTransformExtension::setUIPointFromWorldPoint(effect->object(), position);
    return effect;
}

Ref<AnimatorUIEffect> StageEffects::addMissEffect(AbstractBattleCharacter& character) {
    return addUIEffect(_effectProperty.missEffect, character.getNextHitEffectRootPosition());
}

// Asks the character for its next hit position on each call, then hands the result to the new
// number. `positive` is true for healing and false for damage.
Ref<AnimatorUIEffect> StageEffects::addBattleActionResultEffect(const NumberTemplate& prefab,
                                                                AbstractBattleCharacter& character,
                                                                const BattleActionResult& result, bool positive) {
    const Ref<AnimatorUIEffect> number = addUIEffect(prefab, character.getNextHitEffectRootPosition());
    if (number) number.as<BattleActionResultEffect>()->setup(result, positive);
    return number;
}

// Picks both sound and widget by the result: a miss shows the miss effect in place of a number,
// and a hit sounds different when it was effective.
Ref<AnimatorUIEffect> StageEffects::addDamageEffect(const NumberTemplate& prefab, AbstractBattleCharacter& character,
                                                    const BattleActionResult& result) {
    if (!result.hit()) {
        R::playSE(R::SE::Battle_Miss);
        return addMissEffect(character);
    }
    R::playSE(result.effective() ? R::SE::Battle_Damage_Critical : R::SE::Battle_Damage_Normal);
    return addBattleActionResultEffect(prefab, character, result, false);
}

// Chooses between number and miss as damage does, but plays no sound.
Ref<AnimatorUIEffect> StageEffects::addHealEffect(const NumberTemplate& prefab, AbstractBattleCharacter& character,
                                                  const BattleActionResult& result) {
    return result.hit() ? addBattleActionResultEffect(prefab, character, result, true) : addMissEffect(character);
}

Ref<AnimatorUIEffect> StageEffects::addHpDamageEffect(AbstractBattleCharacter& character,
                                                      const BattleActionResult& result, const DamageInformation& info) {
    const bool isPoison = info.type() == DamageType::Poison;
    // Poison differs from other damage to HP in its template alone; sounds and misses are the
    // same.
    const NumberTemplate& number = isPoison ? _effectProperty.poisonDamageEffect : _effectProperty.hpDamageEffect;
    return addDamageEffect(number, character, result);
}

Ref<AnimatorUIEffect> StageEffects::addMpDamageEffect(AbstractBattleCharacter& character,
                                                      const BattleActionResult& result) {
    return addDamageEffect(_effectProperty.mpDamageEffect, character, result);
}

Ref<AnimatorUIEffect> StageEffects::addHpHealEffect(AbstractBattleCharacter& character,
                                                    const BattleActionResult& result) {
    return addHealEffect(_effectProperty.hpHealEffect, character, result);
}

Ref<AnimatorUIEffect> StageEffects::addMpHealEffect(AbstractBattleCharacter& character,
                                                    const BattleActionResult& result) {
    return addHealEffect(_effectProperty.mpHealEffect, character, result);
}

Ref<AbstractCutIn> StageEffects::addCutIn(const TemplateOf<AbstractCutIn>& prefab) {
    const Ref<AbstractCutIn> cutIn = prefab.instantiate(_scene.uiRoot()->cutInRoot());
    // From here on `createWaitForCutInDestructionTask` waits for this cut-in too.
    if (cutIn) _cutIns.push_back(cutIn);
    return cutIn;
}

Ref<SimpleTextCutIn> StageEffects::addActionNameCutIn(const std::string& name) {
    if (name.empty()) return nullptr;
    const Ref<SimpleTextCutIn> cutIn = addCutIn<SimpleTextCutIn>(R::CutIn::ActionName);
    if (cutIn) cutIn->setText(name);
    return cutIn;
}

TaskPtr StageEffects::createCutInTask(R::CutIn key) {
    return TaskQueue::of([this, key](TaskQueue& queue) {
        // The cut-in is made when the queue gets here, not when the task is created. If there is
        // none, nothing is added to wait for.
        if (const Ref<AbstractCutIn> cutIn = addCutIn(key)) queue.add(cutIn->createWaitTask());
    });
}

// One step for each magic of the player shows a cut-in and waits for its own task before the next
// step begins. After the last, `untilStable` waits for them all, they are told to exit together,
// and the sequence ends when the list of cut-ins is empty. The shared pointers keep the common
// state alive after this method returns.
TaskPtr StageEffects::createUnionCutInTask(const AbstractUnion& battleUnion) {
    const auto sequence = std::make_shared<TaskQueue>();
    const auto untilStable = std::make_shared<TaskSystem>();
    const auto shown = std::make_shared<std::vector<Ref<UnionCutIn>>>();

    for (const auto& magic : _scene.player()->magics()) {
        const MagicType type = magic->type();
        // Worked out now and captured as a copy, so that the steps need not hold on to
        // `battleUnion`.
        const std::string line = unionLine(_scene.quest(), battleUnion.master().key, type);
        sequence->add(TaskQueue::of([this, type, line, untilStable, shown](TaskQueue& queue) {
            const Ref<UnionCutIn> cutIn = addCutIn<UnionCutIn>(R::CutIn::Union);
            if (!cutIn) return;
            // The number of cut-ins shown so far is this one's index: 0, 1, 2 and so on. One that
            // could not be made takes no index.
            cutIn->setup(type, line, static_cast<uint32_t>(shown->size()));
            queue.add(cutIn->createWaitTask());
            untilStable->add(cutIn->createWaitForStableTask());
            R::playSE(R::SE::Effect_Attack_Light_S);
            shown->push_back(cutIn);
        }));
    }
    // Still empty here. The steps above fill it as they run, which they have done by the time the
    // sequence reaches it.
    sequence->add(untilStable);
    sequence->add([shown] {
        for (const Ref<UnionCutIn>& cutIn : *shown) {
            // A cut-in may be gone before the others are ready.
            if (cutIn) cutIn->exit();
        }
    });
    // Watches `_cutIns` and not `shown`, so any other cut-in on screen holds the sequence up as
    // well.
    sequence->add(createWaitForCutInDestructionTask());
    return sequence;
}

TaskPtr StageEffects::createFadeInTask() {
    return createFadeTask(_scene.field().fadeScreen(), false);
}

TaskPtr StageEffects::createFadeOutTask() {
    return createFadeTask(_scene.field().fadeScreen(), true);
}

TaskPtr StageEffects::createFullFadeTask() {
    return createFadeTask(_scene.fullFadeScreen(), false);
}

TaskPtr StageEffects::createWaitForCutInDestructionTask() {
    return createWaitForEmptyTask(_cutIns);
}

TaskPtr StageEffects::createWaitForEffectDestructionTask() {
    return createWaitForEmptyTask(_effects);
}

// The count rises when the task runs, not when it is created. With a maximum of 3 the levels are
// 1/3, 2/3 and 1, and a further step stays at 1.
TaskPtr StageEffects::createTearingTask() {
    const Ref<SpaceTimeTearing> tearing = _scene.field().tearing();
    const auto widen = TaskQueue::of([this, tearing] {
        _tearingCount = std::min(_tearingCount + 1, maxTearingCount);
        // Without the cast the integer division would give 0 for every step but the last.
        tearing->move(static_cast<float>(_tearingCount) / maxTearingCount, false);
    });
    widen->addWaitWhile([tearing] { return tearing->moving(); });
    return widen;
}

}  // namespace vesper
