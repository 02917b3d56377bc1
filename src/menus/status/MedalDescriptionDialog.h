/*
 * Declares a dialog that setup fills with a medal's picture and description.
 */
#pragma once

#include "ui/dialogs/CommonDialogs.h"

namespace vesper {

class Image;
class MedalData;

/// Says what one medal does.
class MedalDescriptionDialog final : public AbstractCommonSimpleDialog {
public:
    // Declaring this hides the base class's setup, which the using below brings back.
    void setup(const MedalData& medal);
    using AbstractDialog::setup;

    void fields(Fields& f) override;

protected:
    void onStart() override;

private:
    Ref<Image> _medalImage;
    Ref<Text> _descriptionText;
};

}  // namespace vesper
