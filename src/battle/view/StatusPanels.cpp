/*
 * Panels that poll a character in each late update and copy its HP and status effects into
 * widgets. A change of character goes through setBattleCharacter, which stores it and then calls
 * the virtual onChangedCharacter, where each panel redraws what it does not poll. The player's
 * panel keeps its last numbers when there is no character, and passes the player on to the MP
 * gauge. The enemy's panel checks its element every frame and clears its texts once the enemy is
 * gone.
 */
#include "battle/view/StatusPanels.h"

#include "assets/locale/LocaleData.h"
#include "battle/characters/EnemyBattleCharacter.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "battle/view/MagicPowerGauge.h"
#include "battle/view/StatusEffectIcon.h"
#include "data/runtime/DataManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/widgets/Text.h"
#include "ui/effects/Gauge.h"

namespace vesper {
namespace {

const int Trigger_Enter = animatorId("toEnter");

}  // namespace

void AbstractBattleCharacterStatus::setBattleCharacter(Ref<AbstractBattleCharacter> character) {
    if (character == _battleCharacter) return;
    // Stored before the call below, since the overrides read the new character through
    // battleCharacter().
    _battleCharacter = std::move(character);
    onChangedCharacter();
}

Ref<IBattleStage> AbstractBattleCharacterStatus::scene() {
    return IBattleStage::current();
}

void AbstractBattleCharacterStatus::hide() {
    object().setActive(false);
    _hidden = true;
}

void AbstractBattleCharacterStatus::updateGauge() {
    showHpRatio();
    // The bar of the defeated drains, and that of one who has just left empties at once.
    if (!_battleCharacter && !_dead) _hpGauge->finish();
}

void AbstractBattleCharacterStatus::updateStatusEffects() {
    const std::size_t count = _battleCharacter ? _battleCharacter->statusEffects().count() : 0;
    while (_statusEffectIcons.size() < count) {
        _statusEffectIcons.push_back(_statusEffectPrefab.instantiate(_statusEffectsRoot));
    }
    // Icons go from the front, so when the oldest of A, B and C ends, the other two icons keep
    // their effects. If B ends instead, the icon that showed B is given A in the loop below, and
    // set refreshes it.
    while (_statusEffectIcons.size() > count) {
        _statusEffectIcons.front()->object().destroy();
        _statusEffectIcons.erase(_statusEffectIcons.begin());
    }
    if (!_battleCharacter) return;

    auto icon = _statusEffectIcons.begin();
    // The loops above have made the icons as many as the effects, so the iterator cannot run past
    // the end.
    for (const StatusEffectPtr& effect : _battleCharacter->statusEffects()) (*icon++)->set(effect);
}

void AbstractBattleCharacterStatus::onChangedCharacter() {
    _dead = false;
    showHpRatio();
}

void AbstractBattleCharacterStatus::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("hpGauge", _hpGauge);
    f("statusEffectsRoot", _statusEffectsRoot);
    f("statusEffectPrefab", _statusEffectPrefab);
    f("animatorObject", _animatorObject);
}

void AbstractBattleCharacterStatus::onEnable() {
    updateGauge();
    onChangedCharacter();
    // Only a panel put away by hide() slides in. The flag is read and cleared in one step, so
    // enabling it again by other means does not replay the entrance.
    if (std::exchange(_hidden, false)) _animatorObject->animator()->setTrigger(Trigger_Enter);
}

void AbstractBattleCharacterStatus::onLateUpdate() {
    updateGauge();
    updateStatusEffects();
}

void AbstractBattleCharacterStatus::showHpRatio() {
    _hpGauge->setValue(_battleCharacter ? _battleCharacter->hpRatio() : 0);
    // Written only while there is a character, so the last answer remains for updateGauge to read
    // when there is none. onChangedCharacter resets it.
    if (_battleCharacter) _dead = !_battleCharacter->alive();
}

Ref<PlayerBattleCharacter> PlayerStatus::player() const {
    return battleCharacter().as<PlayerBattleCharacter>();
}

void PlayerStatus::setPlayer(const Ref<PlayerBattleCharacter>& player) {
    setBattleCharacter(player);
    _mp->setPlayer(player);
}

const std::shared_ptr<DungeonPlayData>& PlayerStatus::dungeonPlayData() {
    return dataManager().dungeonPlayData();
}

void PlayerStatus::updateGauge() {
    const auto& character = battleCharacter();
    // The base version would send the bar to 0 here. Returning first leaves the bar and the
    // numbers as they were.
    if (!character) return;
    _hp->setText(std::to_string(character->hp()));
    _maxHp->setText(std::to_string(character->maxHp()));
    hpGauge()->setValue(character->hpRatio());
}

void PlayerStatus::updateStatusEffects() {
    if (battleCharacter()) AbstractBattleCharacterStatus::updateStatusEffects();
}

void PlayerStatus::onChangedCharacter() {
    AbstractBattleCharacterStatus::onChangedCharacter();
    // A new player's HP appears at once instead of sweeping from the previous value.
    hpGauge()->finish();
}

void PlayerStatus::fields(Fields& f) {
    AbstractBattleCharacterStatus::fields(f);
    f("hp", _hp);
    f("maxHp", _maxHp);
    f("mp", _mp);
}

Ref<EnemyBattleCharacter> EnemyStatus::enemy() const {
    return battleCharacter().as<EnemyBattleCharacter>();
}

void EnemyStatus::setEnemy(const Ref<EnemyBattleCharacter>& enemy) {
    setBattleCharacter(enemy);
}

void EnemyStatus::refresh() {
    refreshElement();
    // With an enemy present only the element is checked each frame, as the name and level are
    // written by onChangedCharacter. Without one, everything is cleared and the character is
    // dropped.
    if (enemy()) return;
    refreshName();
    _textRoot->setActive(false);
    setBattleCharacter(nullptr);
}

void EnemyStatus::refreshName() {
    const auto shown = enemy();
    if (!shown) {
        _nameText->setText("");
        _levelText->setText("");
        return;
    }
    _nameText->setText(shown->spec().name());
    // The number follows the localized text directly, so any space between them has to come from
    // that text.
    _levelText->setText(locale().getText(LocaleCategory::System, "level", "") + std::to_string(shown->spec().level()));
}

void EnemyStatus::refreshElement() {
    const auto icon = _elementIcon.child();
    if (!icon) return;
    const auto shown = enemy();
    const ElementType element = shown ? shown->element() : ElementType::None;
    // Called every frame, so it stops early when nothing has changed. The text is checked too,
    // because a fresh icon may already have the right type while its name has not been written
    // yet.
    if (element == icon->type() && !_elementText->text().empty()) return;
    icon->setType(element);
    _elementText->setText(ElementTypeExtension::getName(element));
}

void EnemyStatus::onChangedCharacter() {
    AbstractBattleCharacterStatus::onChangedCharacter();
    _textRoot->setActive(static_cast<bool>(enemy()));
    refreshName();
    refreshElement();
}

void EnemyStatus::fields(Fields& f) {
    AbstractBattleCharacterStatus::fields(f);
    f("textRoot", _textRoot);
    f("nameText", _nameText);
    f("levelText", _levelText);
    f("elementText", _elementText);
    f("elementIcon", _elementIcon);
}

void EnemyStatus::onWake() {
    AbstractBattleCharacterStatus::onWake();
    // The element icon must exist before the first refresh, as refreshElement does nothing without
    // it.
    buildUI();
}

void EnemyStatus::onEnable() {
    AbstractBattleCharacterStatus::onEnable();
    refresh();
}

void EnemyStatus::onLateUpdate() {
    AbstractBattleCharacterStatus::onLateUpdate();
    refresh();
}

}  // namespace vesper
