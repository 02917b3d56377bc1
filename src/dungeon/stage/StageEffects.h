#pragma once

#include "assets/R.h"
#include "ui/effects/CutIn.h"

#include <optional>
#include <vector>

namespace vesper {

class AbstractBattleCharacter;
class AbstractUnion;
class BattleActionResultEffect;
class DamageInformation;
class BattleActionResult;
class DungeonScene;

/// All that a battle shows besides its fighters: effects on the stage, numbers over the characters, cut-ins, the
/// darkening of the scenery, and the tearing. What has no template shows nothing, and gives null.
class StageEffects {
public:
    static constexpr uint32_t maxTearingCount = 3;

    explicit StageEffects(DungeonScene& scene) : _scene(scene) {}

    /// Loads every effect that the quest's battles can show, so that none is loaded during a fight.
    Routine coLoadEffects() const;
    void dropDestroyed();

    Ref<AnimatorEffect> addEffect(const TemplateOf<AnimatorEffect>& prefab, Vec2 position);
    /// At the character, with its sound.
    Ref<AnimatorEffect> addEffect(std::optional<R::Effect> type, AbstractBattleCharacter* character);

    /// A widget over a point of the world.
    Ref<AnimatorUIEffect> addUIEffect(const TemplateOf<AnimatorUIEffect>& prefab, Vec2 position);
    Ref<AnimatorUIEffect> addMissEffect(AbstractBattleCharacter& character);
    Ref<AnimatorUIEffect> addHpDamageEffect(AbstractBattleCharacter& character, const BattleActionResult& result,
                                            const DamageInformation& info);
    Ref<AnimatorUIEffect> addMpDamageEffect(AbstractBattleCharacter& character, const BattleActionResult& result);
    Ref<AnimatorUIEffect> addHpHealEffect(AbstractBattleCharacter& character, const BattleActionResult& result);
    Ref<AnimatorUIEffect> addMpHealEffect(AbstractBattleCharacter& character, const BattleActionResult& result);

    Ref<AbstractCutIn> addCutIn(const TemplateOf<AbstractCutIn>& prefab);
    Ref<AbstractCutIn> addCutIn(R::CutIn key) { return addCutIn(R::load<AbstractCutIn>(key)); }
    template <class T>
    Ref<T> addCutIn(R::CutIn key) {
        return addCutIn(key).as<T>();
    }
    Ref<SimpleTextCutIn> addActionNameCutIn(const std::string& name);
    /// Shows a cut-in, and waits until it lets the game go on.
    TaskPtr createCutInTask(R::CutIn key);
    /// Each spirit of the party speaks its line in turn, and then they all leave together.
    TaskPtr createUnionCutInTask(const AbstractUnion& battleUnion);

    /// Darkens the scenery, and brings it back.
    TaskPtr createFadeInTask();
    TaskPtr createFadeOutTask();
    /// Covers everything but the dialogs.
    TaskPtr createFullFadeTask();
    TaskPtr createWaitForCutInDestructionTask();
    TaskPtr createWaitForEffectDestructionTask();
    /// Opens the tearing by a further step.
    TaskPtr createTearingTask();

    void fields(Fields& f);

private:
    using NumberTemplate = TemplateOf<BattleActionResultEffect>;

    /// What the scene's file provides.
    struct EffectProperty {
        /// The parent of the effects on the stage.
        Ref<Object> root;
        TemplateOf<AnimatorUIEffect> missEffect;
        NumberTemplate hpDamageEffect, mpDamageEffect, hpHealEffect, mpHealEffect, poisonDamageEffect;
    };

    Ref<AnimatorUIEffect> addBattleActionResultEffect(const NumberTemplate& prefab, AbstractBattleCharacter& character,
                                                      const BattleActionResult& result, bool positive);
    Ref<AnimatorUIEffect> addDamageEffect(const NumberTemplate& prefab, AbstractBattleCharacter& character,
                                          const BattleActionResult& result);
    Ref<AnimatorUIEffect> addHealEffect(const NumberTemplate& prefab, AbstractBattleCharacter& character,
                                        const BattleActionResult& result);

    DungeonScene& _scene;
    EffectProperty _effectProperty;

    std::vector<Ref<AnimatorEffect>> _effects;
    std::vector<Ref<AbstractCutIn>> _cutIns;
    uint32_t _tearingCount = 0;
};

}  // namespace vesper
