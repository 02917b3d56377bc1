/*
 * A dialog that gets its union's name and description from `setup`, and its title when it starts.
 */
#pragma once

#include "ui/dialogs/CommonDialogs.h"

namespace vesper {

struct UnionMasterData;

/// Says what one union does.
class UnionDescriptionDialog final : public CommonSimpleDialog {
public:
    void setup(const UnionMasterData& master);
    using AbstractDialog::setup;

    void fields(Fields& f) override;

protected:
    void onStart() override;

private:
    Ref<Text> _unionName;
};

}  // namespace vesper
