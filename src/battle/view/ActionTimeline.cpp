/*
 * Draws the enemy's remaining wait and animates its icon. Each late update copies the wait into
 * the text, the bar and the cursor, while two coroutines, one for the lean and one for the shiver,
 * poll the enemy's status effects. Both end when there is no enemy, so a new enemy needs them
 * started again. While the enemy's clock is held they keep running, but leave the icon still.
 */
#include "battle/view/ActionTimeline.h"

#include "battle/characters/EnemyBattleCharacter.h"
#include "engine/core/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

#include <numbers>

namespace vesper {
namespace {

/// Moves `time` on by a frame, and gives the height of the shiver, from -1 to 1.
float advanceShiver(float& time) {
    time += engine().clock().smoothDelta();
    // The frequency is a whole number, so the wave has the same height a second earlier and the
    // wrap makes no jump. The comparison is strict, so that wrapping leaves the time above 0,
    // which coSlow reads as being at rest.
    if (time > 1) time -= 1;
    return std::sin(2 * std::numbers::pi_v<float> * ActionTimeline::frequency * time);
}

}  // namespace

void ActionTimeline::setEnemy(Ref<EnemyBattleCharacter> enemy) {
    if (enemy == _enemy) return;
    _enemy = std::move(enemy);
    refresh();
    resetIconAnimation();
}

bool ActionTimeline::isPlaying() const {
    return _enemy && _enemy->canUpdate();
}

void ActionTimeline::refresh() {
    const float ratio = _enemy ? _enemy->waitTimeRatio() : 0;
    _enemyCursor->setActive(static_cast<bool>(_enemy));
    _waitTimeText->setText(formatWaitTime(_enemy ? _enemy->waitTime() : 0));
    _remaining->setFillAmount(ratio);
    applyWaitTime(*_enemyCursor, ratio);
}

void ActionTimeline::resetIconAnimation() {
    _enemyCursorIcon->transform().setAnchoredPosition({0, 0});
    _enemyCursorIcon->transform().setRotation(0);
    // A hidden timeline starts no routines here, because onEnable starts them when it is shown.
    if (isActiveAndEnabled()) startIconAnimation();
}

std::string ActionTimeline::formatWaitTime(float seconds) {
    // 0.01 seconds becomes 1 tenth and reads "0.1"; 1234.56 becomes 12346 tenths and reads
    // "1,234.6".
    const auto tenths = saturate<uint32_t>(std::ceil(seconds * 10));
    std::string whole = std::to_string(tenths / 10);
    for (std::size_t end = whole.size(); end > 3; end -= 3) whole.insert(end - 3, ",");
    return whole + "." + std::to_string(tenths % 10);
}

void ActionTimeline::applyWaitTime(Object& target, float normalizedTime) {
    Transform& place = target.transform();
    // NaN fails the comparison, and so lands on 0 as well.
    const float x = normalizedTime > 0 ? clamp01(normalizedTime) : 0;
    place.setAnchors({x, place.anchorMin().y}, {x, place.anchorMax().y});
}

void ActionTimeline::fields(Fields& f) {
    AbstractUIBehaviour::fields(f);
    f("waitTimeText", _waitTimeText);
    f("enemyCursor", _enemyCursor);
    f("enemyCursorIcon", _enemyCursorIcon);
    f("remaining", _remaining);
}

void ActionTimeline::startIconAnimation() {
    // Both onEnable and resetIconAnimation come here; without the stop, two copies of each routine
    // would move the icon.
    stopAllRoutines();
    startRoutine(coQuick());
    startRoutine(coSlow());
}

bool ActionTimeline::enemyHas(StatusEffectType type) const {
    return _enemy && _enemy->hasStatusEffect(type);
}

void ActionTimeline::setIconHeight(float y) {
    Transform& icon = _enemyCursorIcon->transform();
    icon.setAnchoredPosition({icon.anchoredPosition().x, y});
}

Routine ActionTimeline::coQuick() {
    while (_enemy) {
        co_yield coLean(true, 0, angle);
        // Starts from the present rotation, since the haste may have ended halfway through the
        // lean.
        co_yield coLean(false, _enemyCursorIcon->transform().rotation(), 0);
    }
}

Routine ActionTimeline::coLean(bool accelerated, float from, float to) {
    float time = 0;
    while (_enemy && enemyHas(StatusEffectType::Acceleration) == accelerated) {
        if (isPlaying()) {
            time += engine().clock().smoothDelta();
            _enemyCursorIcon->transform().setRotation(mix(from, to, clamp01(time / transitionDuration)));
        }
        co_yield nextFrame;
    }
}

Routine ActionTimeline::coSlow() {
    while (_enemy) {
        float time = 0;
        while (enemyHas(StatusEffectType::Deceleration)) {
            if (isPlaying()) setIconHeight(amplitude * advanceShiver(time));
            co_yield nextFrame;
        }
        // It shivers on, more gently, until it passes through its resting place.
        const bool wasBelow = _enemyCursorIcon->transform().anchoredPosition().y < 0;
        while (_enemy && !enemyHas(StatusEffectType::Deceleration)) {
            // A time of 0 means that the icon rests, either because it was never slowed or because
            // it has settled.
            if (isPlaying() && time > 0) {
                const float y = advanceShiver(time);
                // The first height on the other side of the resting place ends the shiver. Until
                // then y is used without the amplitude, which halves the swing from 2 to 1.
                if ((y < 0) != wasBelow) time = 0;
                setIconHeight(time > 0 ? y : 0);
            }
            co_yield nextFrame;
        }
    }
}

}  // namespace vesper
