/*
 * Puts a locale text into a `Text` component when the object starts, and can be run again through
 * `apply()`. Reading the template settles the category and key first, and `apply()` relies on that
 * split.
 */
#include "assets/locale/LocaleSetter.h"

#include "assets/locale/LocaleData.h"
#include "assets/locale/LocaleDictionary.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Text.h"

namespace vesper {

using StringExtension::TrimCustom;

void LocaleSetter::apply() {
    if (_key.empty()) return;
    if (!_text) _text = object().get<Text>();
    if (!_text) return logError("{}: _text is null.", object().path());

    const std::string text = LocaleData::current().getTextOrEmpty(TrimCustom(_category), TrimCustom(_key));
    _text->setText(_formatByLocale ? StringExtension::formatByName(text, LocaleDictionary::instance()) : text);
}

void LocaleSetter::fields(Fields& f) {
    Component::fields(f);
    f("text", _text);
    f("category", _category);
    f("key", _key);
    f("formatByLocale", _formatByLocale);
    // Only a read with no category splits, at the first colon: "Name:hero" becomes category "Name"
    // and key "hero". This must come before `require`, which joins the two again.
    if (const std::size_t colon = _key.find(':'); f.reading() && _category.empty() && colon != std::string::npos) {
        _category = _key.substr(0, colon);
        _key.erase(0, colon + 1);
    }
    if (f.reading() && !_key.empty()) f.require("locale", TrimCustom(_category) + ":" + TrimCustom(_key));
}

}  // namespace vesper
