#pragma once

#include "menus/common/WithPrefixedTexts.h"
#include "ui/dialogs/CommonDialogs.h"

namespace vesper {

/// Asks for a review in the store, and offers the contact address to a player who would rather write.
class ReviewInducementDialog final : public WithPrefixedTexts<AbstractFrameExclusionCommonYesNoDialog> {
public:
    void onClickInquiryButton();

private:
    void onStart() override;
};

/// Shows the contact address, which a tap copies.
class InquiryDialog final : public WithPrefixedTexts<AbstractCommonSimpleDialog> {
public:
    void onClickCopy();

    void fields(Fields& f) override;

private:
    void onStart() override;

    Ref<Text> _urlInputField;
};

}  // namespace vesper
