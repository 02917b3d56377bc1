/*
 * Fills one dialog with either a text page or the list of status effects. Both ways of opening it
 * end in setup, which first adapts the layout to the page, then sets the title and then picks the
 * content by the page's type. The status effect rows are drawn by the cell at the end, which takes
 * its texts and icon from the entry it is given.
 */
#include "news/NoticeDescriptionDialog.h"

#include "assets/references/SpriteReferenceTable.h"
#include "assets/references/TypedSpriteReferences.h"
#include "data/runtime/DataManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "news/StatusEffectDescriptionCell.h"
#include "ui/base/UIRoot.h"

namespace vesper {

Ref<NoticeDescriptionDialog> NoticeDescriptionDialog::open(AbstractUIRoot& root, const InfomationData& page) {
    const auto dialog = root.createDialog<NoticeDescriptionDialog>(R::Dialog::NoticeDescriptionDialog);
    dialog->setup(page);
    return dialog;
}

// The key is looked up before anything is created, so an unknown one leaves no dialog behind.
Ref<NoticeDescriptionDialog> NoticeDescriptionDialog::openHelp(AbstractUIRoot& root, std::string_view key) {
    const HelpData* help = dataManager().helps().find(key);
    return help ? open(root, *help) : nullptr;
}

void NoticeDescriptionDialog::setup(const InfomationData& data) {
    applyLayout(data);
    // The cast is null for a news page, which then gets the common title; a help page brings its
    // own.
    const auto* help = dynamic_cast<const HelpData*>(&data);
    title()->setText(help
                         ? help->title()
                         : locale().getTextOrEmpty(LocaleCategory::Information, "dialog/informationDescription/Title"));
    if (help && help->isStatusEffect()) {
        showStatusEffects();
    } else {
        showMessage(data);
    }
}

void NoticeDescriptionDialog::fields(Fields& f) {
    AbstractCommonSimpleDialog::fields(f);
    f("image", _image);
    f("message", _message);
    f("scrollRect", _scrollRect);
    f("noticeRoot", _noticeRoot);
    f("statusEffectScrollView", _statusEffectScrollView);
}

void NoticeDescriptionDialog::applyLayout(const InfomationData& data) {
    // Overflow goes first: a page with both flags set scrolls sideways and is not wrapped. A page
    // with neither keeps the layout as it was.
    if (data.master().overflow) {
        _scrollRect->setHorizontal(true);
        if (const auto element = _message->object().get<LayoutElement>()) element->setPreferredWidth(-1);
    } else if (data.master().autoWrap) {
        _message->setBestFit(false);
        _message->setHorizontalOverflow(HorizontalWrapMode::Wrap);
    }
}

void NoticeDescriptionDialog::showStatusEffects() {
    _noticeRoot->setActive(false);
    _statusEffectScrollView->object().setActive(true);
    // The rows get pointers, not copies, so the entries must outlive the list. They are sorted by
    // index, and entries with an equal index keep the order of the table.
    std::vector<const StatusEffectLocaleData*> entries;
    for (const auto& [type, entry] : dataManager().statusEffectLocales()) entries.push_back(&entry);
    std::ranges::stable_sort(entries, {}, &StatusEffectLocaleData::index);
    _statusEffectScrollView->addDataRange(entries);
}

void NoticeDescriptionDialog::showMessage(const InfomationData& data) {
    _message->setText(data.description());
    const auto pictures = R::load<SpriteReferenceTable>(R::Reference::NoticeSprite);
    _image->setSprite(pictures ? pictures->get(data.master().sprite) : nullptr);
    // With no sprite table, or no picture of that name in it, the sprite is null and the whole
    // image object is switched off.
    _image->object().setActive(_image->sprite() != nullptr);
}

void StatusEffectDescriptionCell::fields(Fields& f) {
    AbstractCell::fields(f);
    f("iconImage", _iconImage);
    f("nameText", _nameText);
    f("messageText", _messageText);
}

void StatusEffectDescriptionCell::onSetup() {
    const StatusEffectLocaleMasterData& row = data()->master();
    // If the icon table cannot be had, the icon stays as it was and the texts are still set.
    if (const auto icons = R::load<StatusEffectIconReference>(R::Reference::StatusEffectIcon)) {
        _iconImage->setSprite(icons->get(row.type()));
    }
    _nameText->setText(AbstractRuntimeData::formattedText(LocaleCategory::Notice, row.name));
    _messageText->setText(AbstractRuntimeData::formattedText(LocaleCategory::Notice, row.description));
}

}  // namespace vesper
