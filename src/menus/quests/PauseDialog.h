#pragma once

#include "menus/common/WithPrefixedTexts.h"
#include "ui/dialogs/CommonDialogs.h"

namespace vesper {

class MissionDetailScrollView;
class QuestData;

/// Shows how far a run has come and what its missions ask, and lets the player give up. Its owner stops the time.
class PauseDialog final : public WithPrefixedTexts<AbstractFrameExclusionCommonDialog> {
public:
    /// Rounds are counted from 1.
    void setup(const QuestData& data, uint32_t currentRound);
    using AbstractDialog::setup;

    void onClickGiveUp();
    /// Raised once the player has confirmed.
    Event<>& actionOnClickGiveUp() { return _actionOnClickGiveUp; }

    void fields(Fields& f) override;

private:
    Ref<Text> _questNameText, _currentRoundCountText, _maxRoundCountText;
    Ref<Object> _completedIndicator;
    Ref<MissionDetailScrollView> _missionDetailScrollView;
    Event<> _actionOnClickGiveUp;
};

}  // namespace vesper
