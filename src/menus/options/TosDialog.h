#pragma once

#include "ui/dialogs/CommonDialogs.h"

namespace vesper {

/// Asks a new player to accept the terms, and offers them and the privacy policy for reading.
class TosDialog final : public AbstractFrameExclusionCommonYesNoDialog {
public:
    void onClickTosButton() { openPage("help_ToS"); }
    void onClickPrivacyPolicy() { openPage("help_privacy"); }

    void fields(Fields& f) override;

private:
    void onStart() override;
    void openPage(std::string_view helpKey);

    Ref<Text> _message;
    std::string _localePrefix;
};

}  // namespace vesper
