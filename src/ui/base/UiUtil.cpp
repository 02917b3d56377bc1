/*
 * Turns keys and values into what texts and images show: information texts have their named
 * placeholders filled from the locale dictionary, and sprites may come from a reference table.
 */
#include "ui/base/UiUtil.h"

#include "assets/locale/LocaleData.h"
#include "assets/locale/LocaleDictionary.h"
#include "assets/references/SpriteReferenceTable.h"
#include "engine/widgets/Image.h"
#include "ui/text/TextCustom.h"

namespace vesper {

void SkinParts::setActive(bool active) const {
    for (const Ref<Object>& part : parts) part->setActive(active);
}

std::string UiUtil::informationText(std::string_view key) {
    const std::string text = LocaleData::current().getTextOrEmpty(LocaleCategory::Information, key);
    return StringExtension::formatByName(text, LocaleDictionary::instance());
}

void UiUtil::showNumber(Text& text, uint32_t number) {
    text.setText(std::to_string(number));
}

void UiUtil::showSprite(Image& image, AssetPtr<Sprite> sprite) {
    // This test must precede the move below, which may leave `sprite` null.
    image.setEnabled(sprite != nullptr);
    image.setSprite(std::move(sprite));
}

void UiUtil::showSprite(Image& image, R::Reference table, std::string_view key) {
    const auto sprites = R::load<SpriteReferenceTable>(table);
    // A table that fails to load is treated like a missing sprite, so the image is hidden.
    showSprite(image, sprites ? sprites->get(key) : nullptr);
}

}  // namespace vesper
