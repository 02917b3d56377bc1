/*
 * Normalises a locale to lower-case letters and hyphens, then takes the first table prefix that it
 * starts with.
 */
#include "engine/platform/LanguageType.h"

#include <cctype>
#include <string>

namespace vesper {

LanguageType languageOfLocale(std::string_view locale) {
    // A longer prefix comes before the shorter one that it begins with.
    static constexpr struct {
        std::string_view prefix;
        LanguageType language;
    } prefixes[] = {
        {"zh-hans-", LanguageType::ChineseSimplified},
        {"zh-cn-", LanguageType::ChineseSimplified},
        {"zh-sg-", LanguageType::ChineseSimplified},
        {"zh-hant-", LanguageType::ChineseTraditional},
        {"zh-tw-", LanguageType::ChineseTraditional},
        {"zh-hk-", LanguageType::ChineseTraditional},
        {"zh-mo-", LanguageType::ChineseTraditional},
        {"zh-", LanguageType::Chinese},
        {"ja-", LanguageType::Japanese},
        {"en-", LanguageType::English},
        {"ko-", LanguageType::Korean},
        {"fr-", LanguageType::French},
    };

    std::string tag;
    // "ja_JP.UTF-8" becomes "ja-jp-utf--". The unsigned type matters, since `isalpha` is undefined
    // for negative values.
    for (const unsigned char c : locale) tag += std::isalpha(c) ? static_cast<char>(std::tolower(c)) : '-';
    // The closing hyphen lets a bare "ja" match "ja-", while a longer word such as "jav" matches
    // nothing.
    tag += '-';
    for (const auto& [prefix, language] : prefixes) {
        if (tag.starts_with(prefix)) return language;
    }
    return LanguageType::Unknown;
}

}  // namespace vesper
