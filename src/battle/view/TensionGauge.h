#pragma once

#include "battle/magic/AbstractBattleMagic.h"
#include "engine/scene/Component.h"

#include <vector>

namespace vesper {

class Gauge;
class Graphic;
class NumberImageText;

/// Shows a magic's tension as a digit and as pips. It follows a change one step at a time, and its bar fills once for
/// each step up and drains once for each step down.
class TensionGauge final : public Component {
public:
    /// The colour of a magic's pips.
    struct PipColor {
        MagicType type = MagicType::Invalid;
        Color color;

        void fields(Fields& f);
    };

    /// Null leaves it empty.
    void setup(BattleMagicPtr magic);
    const BattleMagicPtr& magic() const { return _magic; }
    bool empty() const { return !_magic; }
    /// Needs a magic.
    MagicStatusLocalData& status() const { return _magic->status(); }
    /// 0 when empty.
    uint32_t tension() const { return _magic ? _magic->tension() : 0; }
    void setTension(uint32_t tension) { _magic->setTension(tension); }
    uint32_t displayedTension() const { return _displayedTension; }
    bool isInTransition() const { return _routine.running(); }

    /// Raises the tension by one, up to its maximum.
    void encourage();
    /// Sets out toward the true tension, unless it is under way.
    void refresh();
    /// Catches up with a change that was made elsewhere.
    void applyDiff();
    /// Jumps to the true tension, and drains the bar.
    void onCoolDown();
    void setColor(bool available);
    void applyDisplayedTension(uint32_t value);

    void fields(Fields& f) override;

private:
    void onStart() override { showDisplayedTension(); }

    void showDisplayedTension();
    void snapBar(float value);
    Routine coMoveBar(float value);
    Routine coRefresh();
    Routine coCoolDown();

    Ref<Gauge> _gauge;
    Ref<NumberImageText> _text;
    Color _unavailableColor{1, 0, 0, 1};
    /// One is lit for each point.
    std::vector<Ref<Graphic>> _pips;
    std::vector<PipColor> _pipColors;
    /// Shown while all the pips are lit.
    Ref<Object> _maxRoot;

    BattleMagicPtr _magic;
    uint32_t _displayedTension = 0;
    // Handles rather than flags, so that a gauge hidden in mid-step is not in transition for ever.
    RoutineHandle _routine;
    RoutineHandle _coolDownRoutine;
};

}  // namespace vesper
