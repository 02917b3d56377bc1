#pragma once

#include "assets/GameEnums.h"
#include "ui/dialogs/AbstractDialog.h"

namespace vesper {

class CharacterOverall;
class LikabilityMeter;
class MagicLocalData;
class Text;

/// A spirit smiles while a present's points run into its gauge. The gift is already saved, so this changes nothing.
/// A tap skips to the end, and a new level is shown in the spirit's status before the dialog can be closed.
class PresentResultDialog final : public AbstractFrameExclusionDialog {
public:
    void setup(MagicType type, uint32_t lastLevel, uint32_t lastPoint, uint32_t addedPoint);
    using AbstractDialog::setup;

    void onClickExternal() override;
    void skip();

    /// Also downwards.
    static uint32_t lerp(uint32_t before, uint32_t after, float ratio);

    void fields(Fields& f) override;

protected:
    void onWake() override;
    void onOpened() override;
    bool onClosing() override;

private:
    const MagicLocalData* magic() const;
    Routine coAddingLikability();
    void showMove(uint32_t level, float progress);
    void showNewLevel(uint32_t level);
    /// The points that have not gone into the gauge once `level` is full.
    uint32_t pointsBeyond(uint32_t level) const;
    void setLocked(bool locked);

    Ref<CharacterOverall> _character;
    Ref<Text> _addLikabilityPoint;
    Ref<LikabilityMeter> _likability;
    Ref<Object> _valuesRoot;
    /// Stands in the place of the close button while the points are counted.
    Ref<Object> _skipHint;

    MagicType _magicType = MagicType::Invalid;
    uint32_t _lastLevel = 0;
    uint32_t _lastPoint = 0;
    uint32_t _addedPoint = 0;
    /// The points still to go into the level that is being filled, and those that the top level had no room for.
    uint32_t _pendingPoint = 0;
    uint32_t _lastAddPoint = 0;
    bool _finished = false;
};

}  // namespace vesper
