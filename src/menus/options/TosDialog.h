#pragma once

#include "menus/common/WithPrefixedTexts.h"
#include "ui/dialogs/CommonDialogs.h"

namespace vesper {

/// Asks a new player to accept the terms, and offers them and the privacy policy for reading.
class TosDialog final : public WithPrefixedTexts<AbstractFrameExclusionCommonYesNoDialog> {
public:
    void onClickTosButton() { openPage("help_ToS"); }
    void onClickPrivacyPolicy() { openPage("help_privacy"); }

private:
    void openPage(std::string_view helpKey);
};

}  // namespace vesper
