#pragma once

#include "spirits/fortune/TarotDescriptionCell.h"
#include "ui/dialogs/CommonDialogs.h"

namespace vesper {

/// The cards that the player holds as it opens.
class MyTarotListDialog final : public AbstractFrameExclusionCommonSimpleDialog {
public:
    /// Also those that could not be drawn at present.
    static std::vector<TarotCellData> getCellDataList();

    void onClickFortuneDetail();
    void fields(Fields& f) override;

private:
    void onStart() override;

    Ref<TarotListScrollView> _tarotListScrollView;
    /// Stands in for a list without cards.
    Ref<Object> _emptyNotice;
};

}  // namespace vesper
