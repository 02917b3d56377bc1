#pragma once

#include "spirits/presents/PresentSelectionCell.h"
#include "ui/dialogs/CommonDialogs.h"

namespace vesper {

/// Lists the held presents, each of which can be decomposed for money.
class PresentDecompositionSelectionDialog final : public AbstractFrameExclusionCommonDialog {
public:
    std::vector<PresentCellDataPtr> getCellDataList() const;
    void onDecideSaleButton(Ref<PresentSelectionCell> cell);
    void onDecideDescriptionCell(Ref<PresentDescriptionCell> cell);

    void fields(Fields& f) override;

protected:
    void onStart() override;

private:
    void onSold(const PresentCellDataPtr& row);
    void refresh();

    Ref<PresentSelectionScrollView> _presentSelectionScrollView;
    Ref<Text> _moneyText;
    /// Shown in place of an empty list.
    Ref<Object> _emptyNote;
};

}  // namespace vesper
