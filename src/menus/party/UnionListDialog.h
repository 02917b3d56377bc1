#pragma once

#include "ui/dialogs/CommonDialogs.h"
#include "ui/lists/AbstractScrollViewOf.h"

namespace vesper {

struct UnionMasterData;

/// A union's name.
class UnionListCell final : public AbstractFrameExclusionDataCell<const UnionMasterData*> {
public:
    void fields(Fields& f) override;

protected:
    void onSetup() override;

private:
    Ref<Text> _nameText;
};

class UnionListScrollView final : public AbstractScrollViewOf<const UnionMasterData*, UnionListCell> {};

/// Lists the unions that the player's spirits can form, that of the current party first.
class UnionListDialog final : public AbstractFrameExclusionCommonDialog {
public:
    void fields(Fields& f) override;

protected:
    void onWake() override;
    void onStart() override;

private:
    void onDecide(Ref<UnionListCell> cell);

    Ref<UnionListScrollView> _scrollView;
};

}  // namespace vesper
