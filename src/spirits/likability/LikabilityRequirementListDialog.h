#pragma once

#include "assets/GameEnums.h"
#include "ui/dialogs/CommonDialogs.h"

namespace vesper {

class LikabilityRequirementListScrollView;

/// Lists what a spirit likes and dislikes in a run.
class LikabilityRequirementListDialog final : public AbstractCommonSimpleDialog {
public:
    void setup(MagicType type);
    using AbstractDialog::setup;

    void fields(Fields& f) override;

protected:
    void onStart() override;

private:
    Ref<LikabilityRequirementListScrollView> _scrollView;
};

}  // namespace vesper
