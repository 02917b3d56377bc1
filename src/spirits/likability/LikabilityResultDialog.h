#pragma once

#include "data/runtime/MagicLikabilityPointData.h"
#include "engine/core/Ordered.h"
#include "ui/dialogs/CommonDialogs.h"

namespace vesper {

class DungeonPlayStats;
class LikabilityResultScrollView;
class MagicLocalData;

/// Gives the spirits the likability that they earned in a run, and shows it. Only its OK action leads on from there, so
/// the player cannot close it; whoever adds that action does.
class LikabilityResultDialog final : public AbstractFrameExclusionCommonSimpleDialog {
public:
    /// Changes the spirits at once. Saving is left to the quest's result.
    void setup(const OrderedMap<MagicType, MagicLikabilityPointData::Result>& results);
    using AbstractDialog::setup;

    void fields(Fields& f) override;

protected:
    void onWake() override;
    void onStart() override;
    void onOpened() override;

private:
    void setupData(MagicLocalData& magic, MagicLikabilityPointData::Result result, uint32_t index,
                   DungeonPlayStats* stats);
    void enableButtons(bool enable);
    Routine coApply();

    Ref<LikabilityResultScrollView> _view;
};

}  // namespace vesper
