/*
 * Plays the way from the displayed tension to the magic's own tension, which may change at any
 * moment. A single routine walks the difference one point at a time and reads the true value again
 * after each wait, so a change made in mid-step needs no second routine. Setup skips the walk, and
 * a cool-down cuts it short.
 */
#include "battle/view/TensionGauge.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "ui/effects/Gauge.h"
#include "ui/text/NumberImageText.h"

namespace vesper {

void TensionGauge::PipColor::fields(Fields& f) {
    f("type", type);
    f("color", color);
}

void TensionGauge::setup(BattleMagicPtr magic) {
    _magic = std::move(magic);
    _displayedTension = tension();
    snapBar(0);
    showDisplayedTension();
    if (empty()) return;

    const auto entry = std::ranges::find(_pipColors, _magic->type(), &PipColor::type);
    // A type without an entry leaves the pips in the colour they had.
    if (entry == _pipColors.end()) return;
    for (const auto& pip : _pips) pip->setColor(entry->color);
}

void TensionGauge::encourage() {
    if (empty() || _magic->isMaxTension()) return;
    _magic->addTension(1);
    refresh();
}

void TensionGauge::refresh() {
    if (!empty() && !isInTransition()) _routine = startRoutine(coRefresh());
}

void TensionGauge::applyDiff() {
    if (tension() != _displayedTension) refresh();
}

void TensionGauge::onCoolDown() {
    if (empty() || _coolDownRoutine.running()) return;
    // Stops a walk in progress, which would go on moving the bar against the drain. Both handles
    // are set below, so the drain also counts as a transition and refresh waits for it.
    stopAllRoutines();
    _routine = _coolDownRoutine = startRoutine(coCoolDown());
}

void TensionGauge::setColor(bool available) {
    _text->setColor(available ? Color::white() : _unavailableColor);
}

void TensionGauge::applyDisplayedTension(uint32_t value) {
    // Readies the bar for the next step, and must compare before the old value is overwritten.
    // Going up, the full bar starts again from 0; going down, it starts again from 1.
    if (value != _displayedTension) snapBar(_displayedTension < value ? 0 : 1);
    _displayedTension = value;
    showDisplayedTension();
}

void TensionGauge::fields(Fields& f) {
    Component::fields(f);
    f("gauge", _gauge);
    f("text", _text);
    f("unavailableColor", _unavailableColor);
    f("pips", _pips);
    f("pipColors", _pipColors);
    f("maxRoot", _maxRoot);
}

void TensionGauge::showDisplayedTension() {
    _text->setValue(_displayedTension);
    for (std::size_t i = 0; i < _pips.size(); ++i) _pips[i]->setEnabled(i < _displayedTension);
    // The mark depends on the number of pips, not on the magic's own maximum: with 5 pips it
    // appears from 5 on.
    if (_maxRoot) _maxRoot->setActive(_displayedTension >= _pips.size());
}

void TensionGauge::snapBar(float value) {
    _gauge->setValue(value);
    _gauge->finish();
}

Routine TensionGauge::coMoveBar(float value) {
    _gauge->setValue(value);
    if (_gauge->duration() <= 0) _gauge->finish();
    co_yield WaitUntil{[this] { return _gauge->finished(); }};
}

Routine TensionGauge::coRefresh() {
    while (_displayedTension != tension()) {
        co_yield coMoveBar(_displayedTension < tension() ? 1 : 0);
        // The tension may have changed again while the bar moved.
        if (_displayedTension < tension()) {
            applyDisplayedTension(_displayedTension + 1);
        } else if (_displayedTension > tension()) {
            applyDisplayedTension(_displayedTension - 1);
        }
        // Brings the bar to rest at 0. After a step down it was just set to 1 and still has to
        // drain. If a rise from 2 to 3 is undone while the bar fills, neither branch runs and this
        // drains the part that was filled.
        if (_displayedTension == tension()) co_yield coMoveBar(0);
    }
}

Routine TensionGauge::coCoolDown() {
    applyDisplayedTension(tension());
    co_yield coMoveBar(0);
}

}  // namespace vesper
