/*
 * Lists the languages and stores the one that is tapped. The dialog gives each cell a language,
 * and the cell picks out its authored name in `onStart`. A tap comes back through
 * `actionOnDecided` to `onClickLanguage`, which stores the choice before it closes the dialog.
 */
#include "menus/options/LanguageChoiceDialog.h"

#include "assets/R.h"

namespace vesper {

void LanguageChoiceCell::setup(LanguageType language, bool forceSystemFont) {
    _language = language;
    _forceSystemFont = forceSystemFont;
}

void LanguageChoiceCell::apply(const std::vector<Ref<Object>>& targets, std::string_view name) {
    for (const Ref<Object>& target : targets) target->setActive(target->name() == name);
}

void LanguageChoiceCell::fields(Fields& f) {
    AbstractFrameExclusionCell::fields(f);
    f("normalRoot", _normalRoot);
    f("systemRoot", _systemRoot);
}

void LanguageChoiceCell::onStart() {
    const std::string code = I18N::toLanguageCode(_language);
    // Only one group is given the language code to match, so the name shows in one font and not in
    // both.
    apply(_normalRoot->childRefs(), _forceSystemFont ? "" : code);
    apply(_systemRoot->childRefs(), _forceSystemFont ? code : "");
}

void LanguageChoiceDialog::onClickLanguage(const Ref<LanguageChoiceCell>& cell) {
    // A second tap while the dialog is closing must not change the choice.
    if (closing()) return;
    R::playSE(R::SE::Common_Decide);
    I18N::setApplicationLanguage(cell->language());
    I18N::setForceSystemFont(cell->forceSystemFont());
    close(true);
}

void LanguageChoiceDialog::fields(Fields& f) {
    AbstractDialog::fields(f);
    f("scrollview", _scrollview);
}

void LanguageChoiceDialog::onStart() {
    AbstractDialog::onStart();
    _scrollview->actionOnDecided().add(this, &LanguageChoiceDialog::onClickLanguage);
    for (const LanguageType language : I18N::languages) _scrollview->addCell()->setup(language, false);
}

}  // namespace vesper
