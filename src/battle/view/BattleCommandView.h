#pragma once

#include "app/tasks/Task.h"
#include "engine/scene/Template.h"
#include "ui/base/AbstractUIComponent.h"

#include <vector>

namespace vesper {

class AbstractBattleMagic;
class ActionTimeline;
class AnimatorEffect;
class IBattleStage;
class MagicController;
class PlayerBattleCharacter;
class Text;
class UnionButton;

/// The lower panel of a battle: the enemy's timeline, a controller for each spirit, and the buttons. It knows no
/// rules. A tap on a controller raises a tension, and every other press is the stage's to answer.
class BattleCommandView final : public AbstractUIComponent {
public:
    /// Makes a controller for each slot of the current party. Call it once.
    void setup(Ref<PlayerBattleCharacter> player);
    /// Every face has loaded, or given up.
    bool isInitialized() const;

    const Ref<ActionTimeline>& timeline() const { return _timeline; }
    /// In party order, and then the empty ones.
    const std::vector<Ref<MagicController>>& magicControllers() const { return _magicControllers; }
    std::vector<std::shared_ptr<AbstractBattleMagic>> magics() const;
    static Ref<IBattleStage> scene();
    static Ref<PlayerBattleCharacter> player();

    /// Whether the controllers take taps.
    void setInteractable(bool interactable);
    /// Tints the controllers whose magics the next cast would pass over.
    void updateMagicAvailability();
    void onDamaged();

    /// Sets every tension to 0, and shows it.
    TaskPtr createCoolDownTask();
    /// Until every controller shows its true tension.
    TaskPtr createWaitForMagicControllerTask();

    void onClickRun();
    void onClickUnion();
    void onClickCoolDown();
    void onClickPause();
    void onOperation();

    void fields(Fields& f) override;

private:
    void onWake() override;
    void onLateUpdate() override;

    void addController(std::shared_ptr<AbstractBattleMagic> magic);
    void beginCoolDown();
    TaskPtr createCoolDownEffectTask();
    void endCoolDown();

    Ref<ActionTimeline> _timeline;
    Ref<UnionButton> _union;
    Ref<Text> _nextMp;
    Ref<Object> _magicControllersRoot;
    TemplateOf<MagicController> _magicControllerPrefab;
    Ref<Object> _coolDownEffectRoot;
    TemplateOf<AnimatorEffect> _coolDownEffectPrefab;

    Ref<PlayerBattleCharacter> _player;
    std::vector<Ref<MagicController>> _magicControllers;
};

}  // namespace vesper
