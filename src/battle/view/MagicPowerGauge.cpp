/*
 * Polls the player's MP each frame and moves two bars, one for the MP there is and one for what
 * would be left. While a cast is being paid for, both bars run to the same value, and the forecast
 * returns only when they have come to rest.
 */
#include "battle/view/MagicPowerGauge.h"

#include "battle/characters/PlayerBattleCharacter.h"
#include "engine/core/Fields.h"
#include "engine/widgets/Text.h"
#include "ui/effects/Gauge.h"

namespace vesper {
namespace {

float futureMpRatio(const PlayerBattleCharacter& player) {
    // Without this, a player with no MP at all would cause a division by zero.
    if (player.maxMp() == 0) return 0;
    return clamp01(static_cast<float>(player.futureMp()) / static_cast<float>(player.maxMp()));
}

}  // namespace

void MagicPowerGauge::Gauges::fields(Fields& f) {
    f("future", future);
    f("current", current);
}

void MagicPowerGauge::setPlayer(Ref<PlayerBattleCharacter> player) {
    if (player == _player) return;
    _player = std::move(player);
    updateGauge();
    finish();
}

void MagicPowerGauge::updateGauge() {
    if (!_player) return;
    _mp->setText(std::to_string(_player->mp()));
    _maxMp->setText(std::to_string(_player->maxMp()));

    const float ratio = _player->mpRatio();
    // Holds the payment until both bars finish. If MP falls from 80 to 60 of 100 while being
    // consumed, both bars are sent to 0.6 and later frames stop here. Once they rest, the next
    // frame sends the future bar to its forecast.
    if (_applying && ratio == _gauges.current->value()) {
        _applying = !_gauges.current->finished() || !_gauges.future->finished();
        return;
    }
    _applying = _player->consumingMp() && ratio < _gauges.current->value();
    _gauges.future->setValue(_applying ? ratio : futureMpRatio(*_player));
    _gauges.current->setValue(ratio);
}

void MagicPowerGauge::finish() {
    _gauges.future->finish();
    _gauges.current->finish();
}

void MagicPowerGauge::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("gauges", _gauges);
    f("mp", _mp);
    f("maxMp", _maxMp);
}

void MagicPowerGauge::onWake() {
    AbstractUIComponent::onWake();
    _gauges.future->setValue(0);
    _gauges.current->setValue(0);
    // A hidden panel may have been given its player already.
    updateGauge();
    finish();
}

}  // namespace vesper
