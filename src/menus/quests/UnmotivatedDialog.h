#pragma once

#include "menus/common/WithPrefixedTexts.h"
#include "ui/dialogs/CommonDialogs.h"

namespace vesper {

/// Says that a quest costs more motivation than the player has, and offers the way to bed.
class UnmotivatedDialog final : public WithPrefixedTexts<AbstractFrameExclusionCommonYesNoDialog> {
public:
    void fields(Fields& f) override;

private:
    void onStart() override;

    Ref<Text> _summary;
};

}  // namespace vesper
