#pragma once

#include "spirits/presents/PresentSelectionCell.h"
#include "ui/dialogs/CommonDialogs.h"

namespace vesper {

class CharacterOverall;
class LikabilityMeter;
class MedalData;

/// One spirit, its likability, and the presents that can be given to it or generated for it.
class PresentSelectionDialog final : public AbstractFrameExclusionCommonDialog {
public:
    /// The line that tells what the medals add to a present. It shows only when it has a medal to picture.
    struct LikabilityBonus {
        Ref<Object> root;
        Ref<Text> likabilityBonusText;
        Ref<Image> leftMedalImage, centerMedalImage, rightMedalImage;
        /// The keys of the medals that come with a costume, which are pictured for every spirit.
        std::vector<std::string> costumeMedals;

        void setup(MagicType type) const;
        bool isPictured(const MedalData& medal, MagicType type) const;
        void fields(Fields& f);
    };

    void setup(EventCharacterType type);
    using AbstractDialog::setup;
    /// Redraws the likability.
    void refresh();
    std::vector<PresentCellDataPtr> getCellDataList() const;

    void onClickGiveButton(Ref<PresentSelectionCell> cell) { offer(cell->data(), false); }
    void onClickGenerateButton(Ref<PresentSelectionCell> cell) { offer(cell->data(), true); }
    void onClickDescriptionCell(Ref<PresentDescriptionCell> cell);
    void onClickStatusButton();

    void fields(Fields& f) override;

protected:
    void onStart() override;
    void onOpened() override;

private:
    MagicType magicType() const { return EventCharacterTypeExtension::toMagic(_eventCharacterType); }
    void offer(const PresentCellDataPtr& row, bool generate);
    void onGiven(const PresentCellDataPtr& row);

    EventCharacterType _eventCharacterType = EventCharacterType::None;
    Ref<PresentSelectionScrollView> _presentSelectionScrollView;
    Ref<CharacterOverall> _characterOverall;
    Ref<Object> _overallPlaceholder;
    Ref<Text> _characterName, _moneyText;
    Ref<LikabilityMeter> _likability;
    LikabilityBonus _likabilityBonus;
};

}  // namespace vesper
