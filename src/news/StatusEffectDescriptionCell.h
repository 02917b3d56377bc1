#pragma once

#include "ui/lists/AbstractScrollViewOf.h"

namespace vesper {

class Image;
class StatusEffectLocaleData;
class Text;

/// A status effect's icon, name and description, on its help page.
class StatusEffectDescriptionCell final : public AbstractDataCell<const StatusEffectLocaleData*> {
public:
    void fields(Fields& f) override;

protected:
    void onSetup() override;

private:
    Ref<Image> _iconImage;
    Ref<Text> _nameText;
    Ref<Text> _messageText;
};

class StatusEffectDescriptionScrollView final
    : public AbstractScrollViewOf<const StatusEffectLocaleData*, StatusEffectDescriptionCell> {};

}  // namespace vesper
