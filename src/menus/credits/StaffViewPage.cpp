/*
 * Fills one page of the credits and the entries on it. `push` picks between the title and the two
 * logos, and for people goes on to `pushTexts`, which copies the hidden group and cell templates
 * and slides the new group in. The page holds at most two groups of its own making, the current
 * one and the one that is leaving.
 */
#include "menus/credits/StaffViewPage.h"

#include "assets/locale/LocaleData.h"
#include "data/runtime/StaffData.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Text.h"
#include "ui/effects/SwitchingContent.h"

namespace vesper {

void StaffCell::Element::setActive(bool active) const {
    text->object().setActive(active);
    // Hides the gap along with its text, so that an empty field leaves no hole in the row.
    if (spacing) spacing->setActive(active);
}

void StaffCell::Element::fields(Fields& f) {
    f("text", text);
    f("spacing", spacing);
}

void StaffCell::setup(const StaffMasterData& data) {
    // Only the address is kept, so the row has to outlive the cell.
    _data = &data;
    setText(_parts, data.parts);
    setText(_company, data.company);
    setText(_post, data.post);
    setText(_name, data.name);
}

void StaffCell::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("parts", _parts);
    f("company", _company);
    f("post", _post);
    f("name", _name);
}

void StaffCell::setText(const Element& element, const std::string& key) {
    const std::string text = locale()[LocaleCategory::Staff].getTextOrEmpty(key);
    // A key without a text gives an empty string here, and that hides the field.
    element.setActive(!text.empty());
    element.text->setText(text);
}

float StaffViewPage::interval() const {
    return _content->duration();
}

void StaffViewPage::setInterval(float interval) {
    _content->setDuration(interval);
}

bool StaffViewPage::isInTransition() const {
    return _content->isInTransition();
}

void StaffViewPage::push(const StaffData& data) {
    const StaffType type = data.type();
    // An invalid entry leaves the page as it was.
    if (type == StaffType::Invalid) return;
    _title->object().setActive(type == StaffType::Person);
    _titleLogo->setActive(type == StaffType::TitleLogo);
    _publisherLogo->setActive(type == StaffType::Quorvalin);
    if (type == StaffType::Person) pushTexts(data);
}

void StaffViewPage::pushTexts(const StaffData& data) {
    // The last group may still be sliding out, so it is destroyed one push later.
    if (_lastTexts) _lastTexts->destroy();
    _lastTexts = _currentTexts;
    _currentTexts = instantiate(*_cellGroup, &_content->object());
    // The templates were switched off in `onWake`, so each copy is switched on explicitly.
    _currentTexts->setActive(true);
    for (const StaffMasterData* row : data.children()) {
        const Ref<StaffCell> cell = instantiate(*_cell, _currentTexts);
        cell->object().setActive(true);
        cell->setup(*row);
    }

    // The first group comes in with the page.
    const bool isFirst = _content->count() == 0;
    // Later groups do not touch the title: `StaffView` adds to a page only while the title stays
    // the same. The count is taken before the push below, which would change it.
    if (isFirst) _title->setText(data.title());
    _content->push(_currentTexts, /*skipAnimation=*/isFirst);
}

void StaffViewPage::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("content", _content);
    f("title", _title);
    f("titleLogo", _titleLogo);
    f("publisherLogo", _publisherLogo);
    f("cellGroup", _cellGroup);
    f("cell", _cell);
}

void StaffViewPage::onWake() {
    AbstractUIComponent::onWake();
    // The templates themselves must not show among the entries.
    _cellGroup->setActive(false);
    _cell->object().setActive(false);
}

}  // namespace vesper
