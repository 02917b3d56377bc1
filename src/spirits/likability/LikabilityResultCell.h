#pragma once

#include "data/runtime/MagicLikabilityPointData.h"
#include "spirits/common/SpiritUi.h"
#include "ui/lists/AbstractDataCell.h"
#include "ui/lists/AbstractScrollViewOf.h"

namespace vesper {

class CharacterFace;
class Gauge;
class MagicLocalData;
class NumberImageText;

struct LikabilityResultCellData {
    /// It already has the run's points.
    const MagicLocalData* magic = nullptr;
    /// Where it stood before.
    uint32_t lastLevel = 0;
    uint32_t lastPoint = 0;
    MagicLikabilityPointData::Result result;
    /// Its slot in the party, from 1; 0 outside it.
    uint32_t index = 0;
};

/// What a run did to one spirit's likability. It takes no input until its gauge has moved there.
class LikabilityResultCell final : public AbstractFrameExclusionDataCell<std::shared_ptr<LikabilityResultCellData>> {
public:
    using Data = LikabilityResultCellData;

    /// A change, as a sign and an amount.
    struct Delta {
        Ref<Text> sign, value;

        void setValue(int change, std::string plus = "+", std::string minus = "-") const;
        void setColor(Color color) const;
        void fields(Fields& f);
    };

    /// Starts the animation.
    void apply();
    bool isDone() const { return _isDone; }
    void onClickDetail();

    void fields(Fields& f) override;

protected:
    void onWake() override;
    void onSetup() override;

private:
    Routine coApply();
    void showReachedLevel(uint32_t level);
    void setMark(AssetPtr<Sprite> sprite);
    void applyGauge(uint32_t level, uint32_t point);
    void changeSkin(bool isParty);

    Ref<NumberImageText> _indexText;
    Ref<Image> _mark;
    Ref<CharacterFace> _face;
    Ref<Text> _characterName, _likability;
    /// The levels, the points, and the medals' share of those.
    Delta _diff, _delta, _bonus;
    Ref<Object> _diffRoot, _bonusRoot;
    Ref<Gauge> _gauge;
    Color _negativeColor{1, 0, 0, 1};
    SkinParts _partySkin, _reserveSkin;
    bool _isDone = false;
};

class LikabilityResultScrollView final
    : public AbstractScrollViewOf<std::shared_ptr<LikabilityResultCellData>, LikabilityResultCell> {
public:
    /// Starts every row's animation.
    void apply();
    bool isDone() const;
};

}  // namespace vesper
