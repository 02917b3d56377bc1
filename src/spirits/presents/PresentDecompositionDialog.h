#pragma once

#include "menus/common/WithPrefixedTexts.h"
#include "ui/dialogs/CommonDialogs.h"

namespace vesper {

class Image;
class PresentData;
struct PresentMasterData;

/// Asks whether to decompose a present. After yes it stays behind the result, and closes with it.
class PresentDecompositionDialog final : public AbstractFrameExclusionCommonYesNoDialog {
public:
    void setup(const PresentData& present);
    using AbstractDialog::setup;

    /// Raised once the sale has been made.
    Event<>& actionOnClickDecomposition() { return _actionOnDecomposition; }

    void fields(Fields& f) override;

protected:
    void onWake() override;
    void onStart() override;

private:
    void showResult();
    void onSold();

    Ref<Text> _presentNameText, _acquiredOrbText, _beforePossesionOrbsText, _afterPossesionOrbsText;
    Ref<Image> _presentImage;
    const PresentData* _presentData = nullptr;
    Event<> _actionOnDecomposition;
};

/// Tells what a decomposed present has brought. The sale is made when it closes, in whatever way.
class PresentDecompositionResultDialog final : public WithPrefixedTexts<AbstractFrameExclusionCommonSimpleDialog> {
public:
    void setup(const PresentData& present);
    using AbstractDialog::setup;

    void fields(Fields& f) override;

protected:
    bool onClosing() override;

private:
    Ref<Text> _beforeOrbsText, _afterOrbsText;
    const PresentMasterData* _masterData = nullptr;
};

}  // namespace vesper
