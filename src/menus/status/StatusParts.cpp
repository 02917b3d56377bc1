/*
 * Holds what the status dialogs share: writing and restyling a figure, looking up a profile text
 * and opening the character preview.
 */
#include "menus/status/StatusParts.h"

#include "assets/locale/LocaleData.h"
#include "assets/locale/LocaleDictionary.h"
#include "spirits/portraits/CharacterPreviewDialog.h"
#include "ui/base/UiUtil.h"
#include "ui/text/TextCustom.h"

namespace vesper {

void ParameterText::setText(std::string value) const {
    text->setText(std::move(value));
}

void ParameterText::changeStyle(Color color, bool useOutline) const {
    // Outline and colour are both set on each call, so passing false takes an earlier outline
    // away.
    text->setOutlineType(useOutline ? TextCustom::OUTLINE_TYPE::OUTLINE : TextCustom::OUTLINE_TYPE::NONE);
    text->setColor(color);
}

void ParameterText::fields(Fields& f) {
    f("text", text);
}

std::string profileText(std::string_view key) {
    const std::string text = LocaleData::current().getTextOrEmpty(LocaleCategory::Profile, key);
    return StringExtension::formatByName(text, LocaleDictionary::instance());
}

void openCharacterPreview(AbstractUIComponent& dialog, EventCharacterType type) {
    // If the shared lock cannot be had, the tap does nothing.
    if (!FrameExclusion::getSharedLock()) return;
    UiUtil::openChosenDialog<CharacterPreviewDialog>(dialog, *dialog.sceneUiRoot(), R::Dialog::CharacterPreviewDialog,
                                                     type);
}

}  // namespace vesper
