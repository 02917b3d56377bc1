#pragma once

#include "spirits/presents/PresentDescriptionCell.h"
#include "ui/dialogs/CommonDialogs.h"

namespace vesper {

/// A present's row, and its story beneath.
class PresentDescriptionDialog final : public AbstractCommonSimpleDialog {
public:
    /// For a row that the player has tapped.
    static Ref<PresentDescriptionDialog> open(AbstractUIRoot& root, const PresentCellData& row);

    void setup(const PresentData& present, bool sale, MagicType type);
    using AbstractDialog::setup;

    void buildUI() override;
    void demolishUI() override;
    void fields(Fields& f) override;

protected:
    void onStart() override;

private:
    UIBuildParam<PresentDescriptionCell> _presentDescriptionCell;
    Ref<Text> _presentDescriptionText;
};

}  // namespace vesper
