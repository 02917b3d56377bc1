#pragma once

#include "data/save/MagicLocalData.h"
#include "ui/base/AbstractUIComponent.h"

namespace vesper {

class Gauge;
class Graphic;
class Text;

/// Where a spirit's likability stands: its level, its gauge and its points, with marks for a new level and the top one.
class LikabilityMeter final : public AbstractUIComponent {
public:
    /// Empties the texts for a spirit that the player does not have.
    void show(const MagicLocalData* magic, bool levelledUp = false);
    void show(const MagicLocalData::LikabilityResult& likability, bool levelledUp = false);
    /// These two leave the gauge as it is.
    void showLevel(uint32_t level, bool levelledUp);
    void showPoint(uint32_t point);

    const Ref<Gauge>& gauge() const { return _likabilityGauge; }

    void fields(Fields& f) override;

private:
    Ref<Text> _likabilityLevelText, _likabilityCurrentPointText, _likabilityMaxPointText;
    Ref<Gauge> _likabilityGauge;
    Ref<Graphic> _levelMax, _levelUp;
};

/// A gauge's way from one likability level to another: it runs to its end once for each level gained, or empties once
/// for each level lost, and then settles.
struct LikabilitySweep {
    uint32_t fromLevel = 0;
    uint32_t toLevel = 0;
    float finalRatio = 0;
    /// Called in each frame of a move within `level`, with how far that move has come.
    std::function<void(uint32_t level, float progress)> onMove = nullptr;
    std::function<void(uint32_t level)> onReachLevel = nullptr;
};

Routine coSweepGauge(Ref<Gauge> gauge, LikabilitySweep sweep);

}  // namespace vesper
