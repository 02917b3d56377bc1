/*
 * Holds a default text with optional variants by language, and defines the built-in toast texts
 * with it. Looking up a language falls back to the default.
 */
#include "assets/locale/LocalizedString.h"

namespace vesper {

LocalizedString::LocalizedString(std::string text, Variant variants)
    : _text(std::move(text)), _variants(std::move(variants)) {}

const std::string& LocalizedString::operator[](LanguageType lang) const {
    const std::string* variant = _variants.find(lang);
    return variant ? *variant : _text;
}

const ILocalizedString& SystemLocale::Android::invalidOperation() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const LocalizedString text("Invalid operation", {{LanguageType::Japanese, "無効な操作です"}});
    return text;
}

const ILocalizedString& SystemLocale::Android::failedToDownloadObb() {
    static const LocalizedString text("Failed to download resources",
                                      {{LanguageType::Japanese, "データダウンロードに失敗"}});
    return text;
}

}  // namespace vesper
