/*
 * Settles the language and the system font setting on first use, from the preferences or the
 * device, and keeps them in memory for the rest of the run. Setters change both the memory and the
 * preferences, so later reads agree with what is stored. Languages are stored as codes, translated
 * through one table in both directions.
 */
#include "assets/locale/I18N.h"

#include "app/util/CollectionExtensions.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Engine.h"

namespace vesper::I18N {
namespace {

constexpr const char* languageKey = "Language";
constexpr const char* forceSystemFontKey = "ForceSystemFont";

/// A code stands for the first language that has it.
constexpr std::pair<LanguageType, std::string_view> langCodeTable[] = {
    {LanguageType::Japanese, "ja"},
    {LanguageType::English, "en"},
    {LanguageType::ChineseSimplified, "zh-Hans"},
    {LanguageType::ChineseTraditional, "zh-Hant"},
    {LanguageType::Chinese, "zh-Hans"},
};

/// Each is read once a run.
struct Choices {
    std::optional<LanguageType> systemLanguage;
    std::optional<LanguageType> applicationLanguage;
    std::optional<bool> forceSystemFont;
};

Choices& choices() {
    return engine().get<Choices>();
}

}  // namespace

LanguageType systemLanguage() {
    std::optional<LanguageType>& language = choices().systemLanguage;
    if (!language) language = platform().device().language();
    // Plain Chinese is not in the list of languages, and without this step such a device would
    // fall back to English.
    return *language == LanguageType::Chinese ? LanguageType::ChineseSimplified : *language;
}

LanguageType preferredLanguage() {
    return isAvailable(systemLanguage()) ? systemLanguage() : defaultLanguage;
}

bool isAvailable(LanguageType lang) {
    return ArrayExtension::contains(languages, lang);
}

LanguageType applicationLanguage() {
    std::optional<LanguageType>& language = choices().applicationLanguage;
    if (!language) {
        const std::optional<LanguageType> stored = fromLanguageCode(platform().preferences().getString(languageKey));
        // An unknown code or an unavailable language counts as no choice. The fallback is not
        // written to the preferences, so a change of the device's language still takes effect at
        // the next start.
        language = stored && isAvailable(*stored) ? *stored : preferredLanguage();
    }
    return *language;
}

void setApplicationLanguage(LanguageType lang) {
    choices().applicationLanguage = lang;
    platform().preferences().setString(languageKey, toLanguageCode(lang));
    platform().preferences().save();
}

std::string toLanguageCode(LanguageType lang) {
    for (const auto& [language, code] : langCodeTable) {
        if (language == lang) return std::string(code);
    }
    return {};
}

std::optional<LanguageType> fromLanguageCode(std::string_view langCode) {
    // The first match wins, so "zh-Hans" gives ChineseSimplified and not the later Chinese, which
    // isAvailable() would reject. The whole code has to match: "en-US" gives nothing.
    for (const auto& [language, code] : langCodeTable) {
        if (code == langCode) return language;
    }
    return std::nullopt;
}

bool forceSystemFont() {
    std::optional<bool>& force = choices().forceSystemFont;
    if (!force) force = platform().preferences().getInt(forceSystemFontKey) != 0;
    return *force;
}

void setForceSystemFont(bool force) {
    choices().forceSystemFont = force;
    platform().preferences().setInt(forceSystemFontKey, force ? 1 : 0);
    platform().preferences().save();
}

void deleteLanguagePreference() {
    // Only the preferences are cleared. The values in choices() stay, so the present run goes on
    // with them.
    platform().preferences().deleteKey(languageKey);
    platform().preferences().deleteKey(forceSystemFontKey);
    platform().preferences().save();
}

}  // namespace vesper::I18N
