#pragma once

#include "spirits/common/SpiritUi.h"
#include "ui/dialogs/CommonDialogs.h"

namespace vesper {

class LikabilityMeter;
class MagicLocalData;
class PresentData;

/// Shows what a present would do for a spirit, and on yes gives it: a held one, or one generated for money.
class PresentGivingDialog final : public AbstractFrameExclusionCommonYesNoDialog {
public:
    /// The present, and its points for this spirit.
    struct PresentLikabilityDescription {
        Ref<Text> name, likabilityPoint;
        Ref<Image> image;
        StyledTexts likabilityPointTexts;
        Color favoriteColor{0, 0, 1, 1};
        SkinParts favoriteSkin;

        void setup(const PresentData& present, MagicType type) const;
        void fields(Fields& f);
    };

    /// The money before and after generating.
    struct UsingOrb {
        Ref<Text> beforeOrb, afterOrb;

        void setup(const PresentData& present, bool generate) const;
        void fields(Fields& f);
    };

    void setup(const PresentData& present, MagicType type, bool generate);
    using AbstractDialog::setup;
    /// True when the present was given.
    bool onClickYesButton();

    /// Raised when the result starts to close, long after this dialog is gone. Listen before the player answers.
    Event<>& actionOnFinishAddingLikability() { return _actionOnFinishAddingLikability; }

    void fields(Fields& f) override;

protected:
    void onWake() override;

private:
    void previewLikability();
    Ref<AbstractDialog> give(MagicLocalData& magic);
    std::string text(const char* name) const;

    PresentLikabilityDescription _presentLikability;
    UsingOrb _usingOrb;
    Ref<LikabilityMeter> _afterAddingLikability;
    SkinParts _giveConfirmation, _generateConfirmation;
    std::string _localePrefix;

    const PresentData* _presentData = nullptr;
    MagicType _magicType = MagicType::Invalid;
    bool _generate = false;
    Event<> _actionOnFinishAddingLikability;
};

}  // namespace vesper
