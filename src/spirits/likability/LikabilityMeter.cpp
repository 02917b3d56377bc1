/*
 * Shows a likability level with its points and gauge, and moves a gauge across several levels as a
 * routine. The full show sets the texts and marks through showLevel and showPoint before it places
 * the gauge, so a caller that animates the gauge can use those two alone.
 */
#include "spirits/likability/LikabilityMeter.h"

#include "app/Definitions.h"
#include "engine/widgets/Text.h"
#include "ui/base/UiUtil.h"
#include "ui/effects/Gauge.h"

namespace vesper {

void LikabilityMeter::show(const MagicLocalData* magic, bool levelledUp) {
    if (magic) {
        show({magic->likabilityLevel(), magic->likabilityPoint(), magic->requiredPointToNextLevel()}, levelledUp);
        return;
    }
    _likabilityLevelText->setText("");
    _likabilityCurrentPointText->setText("");
    _likabilityMaxPointText->setText("");
}

void LikabilityMeter::show(const MagicLocalData::LikabilityResult& likability, bool levelledUp) {
    showLevel(likability.level, levelledUp);
    showPoint(likability.point);
    _likabilityGauge->setValue(likability.pointRatio());
    // Ends the gauge's own movement at once, so it stands at the new ratio instead of running
    // there.
    _likabilityGauge->finish();
}

void LikabilityMeter::showLevel(uint32_t level, bool levelledUp) {
    UiUtil::showNumber(*_likabilityLevelText, level);
    UiUtil::showNumber(*_likabilityMaxPointText, MagicLocalData::getMaxPoint(level));
    const bool isTop = level >= Definitions::maxLikabilityLevel;
    _levelMax->setEnabled(isTop);
    // The top level shows only its own mark, even when it has just been reached.
    _levelUp->setEnabled(levelledUp && !isTop);
}

void LikabilityMeter::showPoint(uint32_t point) {
    UiUtil::showNumber(*_likabilityCurrentPointText, point);
}

void LikabilityMeter::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("likabilityLevelText", _likabilityLevelText);
    f("likabilityCurrentPointText", _likabilityCurrentPointText);
    f("likabilityMaxPointText", _likabilityMaxPointText);
    f("likabilityGauge", _likabilityGauge);
    f("levelMax", _levelMax);
    f("levelUp", _levelUp);
}

// From level 2 to 4 with finalRatio 0.3, the gauge fills, restarts empty at 3, fills, restarts
// empty at 4 and stops at 0.3. From 3 to 2 it empties, restarts full and falls to finalRatio.
// Equal levels give one move and no onReachLevel.
Routine coSweepGauge(Ref<Gauge> gauge, LikabilitySweep sweep) {
    const bool rising = sweep.fromLevel < sweep.toLevel;
    const float end = rising ? 1 : 0;
    uint32_t level = sweep.fromLevel;
    while (true) {
        gauge->setValue(level == sweep.toLevel ? sweep.finalRatio : end);
        while (!gauge->finished()) {
            if (sweep.onMove) sweep.onMove(level, gauge->ratio());
            co_yield nextFrame;
        }
        if (level == sweep.toLevel) co_return;

        level = rising ? level + 1 : level - 1;
        // Jumps to the opposite end without a visible run back: 0 when rising, 1 when falling.
        gauge->setValue(1 - end);
        gauge->finish();
        if (sweep.onReachLevel) sweep.onReachLevel(level);
    }
}

}  // namespace vesper
