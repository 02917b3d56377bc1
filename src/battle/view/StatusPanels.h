#pragma once

#include "battle/view/ElementIcon.h"

#include <vector>

namespace vesper {

class AbstractBattleCharacter;
class AnimatorObject;
class DungeonPlayData;
class EnemyBattleCharacter;
class Gauge;
class IBattleStage;
class MagicPowerGauge;
class PlayerBattleCharacter;
class StatusEffectIcon;
class Text;

/// A panel at the top of a battle, which follows a character's HP and status effects from frame to frame.
class AbstractBattleCharacterStatus : public AbstractUIComponent {
public:
    const Ref<AbstractBattleCharacter>& battleCharacter() const { return _battleCharacter; }
    void setBattleCharacter(Ref<AbstractBattleCharacter> character);
    const Ref<Gauge>& hpGauge() const { return _hpGauge; }
    static Ref<IBattleStage> scene();

    /// A panel that was hidden slides in.
    void show() { object().setActive(true); }
    void hide();

    virtual void updateGauge();
    virtual void updateStatusEffects();
    virtual void onChangedCharacter();

    void fields(Fields& f) override;

protected:
    void onEnable() override;
    void onLateUpdate() override;

private:
    void showHpRatio();

    Ref<Gauge> _hpGauge;
    Ref<Object> _statusEffectsRoot;
    TemplateOf<StatusEffectIcon> _statusEffectPrefab;
    Ref<AnimatorObject> _animatorObject;

    Ref<AbstractBattleCharacter> _battleCharacter;
    /// At the last update.
    bool _dead = false;
    bool _hidden = false;
    std::vector<Ref<StatusEffectIcon>> _statusEffectIcons;
};

/// The player's panel, with the HP in numbers and the MP. It stays as it is when the player has gone.
class PlayerStatus final : public AbstractBattleCharacterStatus {
public:
    Ref<PlayerBattleCharacter> player() const;
    void setPlayer(const Ref<PlayerBattleCharacter>& player);
    /// Null between runs.
    static const std::shared_ptr<DungeonPlayData>& dungeonPlayData();

    void updateGauge() override;
    void updateStatusEffects() override;
    void onChangedCharacter() override;

    void fields(Fields& f) override;

private:
    Ref<Text> _hp;
    Ref<Text> _maxHp;
    Ref<MagicPowerGauge> _mp;
};

/// The enemy's panel, with its name, level and element. Its `textRoot` is hidden between two enemies.
class EnemyStatus final : public AbstractBattleCharacterStatus, public IUIBuilder {
public:
    Ref<EnemyBattleCharacter> enemy() const;
    void setEnemy(const Ref<EnemyBattleCharacter>& enemy);

    void refresh();
    void refreshName();
    void refreshElement();
    void onChangedCharacter() override;

    void buildUI() override { _elementIcon.build(); }
    void demolishUI() override { _elementIcon.demolish(); }

    void fields(Fields& f) override;

private:
    void onWake() override;
    void onEnable() override;
    void onStart() override { refresh(); }
    void onLateUpdate() override;

    Ref<Object> _textRoot;
    Ref<Text> _nameText;
    Ref<Text> _levelText;
    Ref<Text> _elementText;
    ElementIcon::BuildParam _elementIcon;
};

}  // namespace vesper
