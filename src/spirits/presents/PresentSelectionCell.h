#pragma once

#include "app/scenes/IUIBuilder.h"
#include "spirits/presents/PresentDescriptionCell.h"
#include "ui/base/UIBuildParam.h"
#include "ui/base/UiUtil.h"
#include "ui/lists/AbstractSavingScrollView.h"

namespace vesper {

/// A present's description beside the one button that applies to it. Deciding the cell gives the present, or sells it.
class PresentSelectionCell final : public AbstractFrameExclusionDataCell<PresentCellDataPtr>, public IUIBuilder {
public:
    enum class PresentSkinType { Decomposite, Give, Generate, CanNotGenerate };

    void refresh() override;
    void changeSkin(PresentSkinType type);
    void toDecompositeSkin() { changeSkin(PresentSkinType::Decomposite); }
    void toGiveSkin() { changeSkin(PresentSkinType::Give); }
    void toGenerateSkin() { changeSkin(PresentSkinType::Generate); }
    void toCanNotGenerateSkin() { changeSkin(PresentSkinType::CanNotGenerate); }

    void onDecideGenerateButton();
    void onDecideDescriptionCell(Ref<PresentDescriptionCell> cell) { _actionOnDecideDescriptionCell(cell); }
    Event<Ref<PresentDescriptionCell>>& actionOnDecideDescriptionCell() { return _actionOnDecideDescriptionCell; }
    Event<Ref<PresentSelectionCell>>& actionOnGeneratePresent() { return _actionOnGeneratePresent; }

    void buildUI() override;
    void demolishUI() override { _presentDescriptionCell.demolish(); }
    void fields(Fields& f) override;

protected:
    void onSetup() override;

private:
    PresentSkinType skinType() const;

    UIBuildParam<PresentDescriptionCell> _presentDescriptionCell;
    SkinParts _decompositeSkin, _giveSkin, _generateSkin, _canNotGenerateSkin;
    Event<Ref<PresentDescriptionCell>> _actionOnDecideDescriptionCell;
    Event<Ref<PresentSelectionCell>> _actionOnGeneratePresent;
};

/// The list of presents. It reuses its cells, so whatever outlasts a tap must keep the cell's data and not the cell.
class PresentSelectionScrollView final : public AbstractSavingScrollView<PresentCellDataPtr, PresentSelectionCell> {
public:
    /// In the order of the table.
    void fill(const std::vector<PresentCellDataPtr>& presents);

    Event<Ref<PresentDescriptionCell>>& actionOnDecideDescriptionCell() { return _actionOnDecideDescriptionCell; }
    Event<Ref<PresentSelectionCell>>& actionOnGeneratePresent() { return _actionOnGeneratePresent; }

protected:
    void setupCell(Ref<PresentSelectionCell> cell) override;

private:
    Event<Ref<PresentDescriptionCell>> _actionOnDecideDescriptionCell;
    Event<Ref<PresentSelectionCell>> _actionOnGeneratePresent;
};

}  // namespace vesper
