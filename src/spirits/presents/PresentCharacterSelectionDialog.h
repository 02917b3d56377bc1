/*
 * Declares the choice of a spirit for a present: the row data, the cell that draws a row, and the
 * dialog that holds the scroll view. Rows are shared pointers, and the dialog reads the character
 * type back from the data of the chosen cell.
 */
#pragma once

#include "assets/GameEnums.h"
#include "ui/dialogs/CommonDialogs.h"
#include "ui/lists/AbstractDataCell.h"
#include "ui/lists/AbstractScrollViewOf.h"

namespace vesper {

class CharacterFace;
class Gauge;
class NumberImageText;

struct PresentCharacterCellData {
    EventCharacterType eventCharacterType = EventCharacterType::None;
    /// Its slot in the party, from 1; 0 outside it.
    uint32_t index = 0;
};

/// A spirit, with its likability.
class PresentCharacterSelectionCell final
    : public AbstractFrameExclusionDataCell<std::shared_ptr<PresentCharacterCellData>> {
public:
    using Data = PresentCharacterCellData;

    // Redraws just the likability, which can change while the list is open; the rest is set in
    // onSetup.
    void refresh() override;
    void fields(Fields& f) override;

protected:
    void onSetup() override;

private:
    Ref<CharacterFace> _characterFace;
    Ref<Text> _characterName, _likabilityLevel;
    Ref<Gauge> _likabilityGauge;
    Ref<NumberImageText> _indexText;
};

// Only fixes the template's row and cell types; the behaviour is all inherited.
class PresentCharacterSelectionScrollView final
    : public AbstractScrollViewOf<std::shared_ptr<PresentCharacterCellData>, PresentCharacterSelectionCell> {};

/// Asks which spirit is to get a present.
class PresentCharacterSelectionDialog final : public AbstractFrameExclusionCommonDialog {
public:
    void onClickDecide(Ref<PresentCharacterSelectionCell> cell);

    void fields(Fields& f) override;

protected:
    void onStart() override;

private:
    Ref<PresentCharacterSelectionScrollView> _presentCharacterSelectionScrollView;
};

}  // namespace vesper
