/*
 * Picks the replacement font for a text from the application language and the forced system font
 * setting. Fonts found are kept by name for one language at a time, in state held by the engine.
 */
#include "assets/locale/FontManager.h"

#include "app/util/CollectionExtensions.h"
#include "assets/R.h"
#include "assets/locale/I18N.h"
#include "engine/storage/Storage.h"
#include "engine/text/Font.h"

#include <fmt/core.h>

namespace vesper::FontManager {
namespace {

constexpr LanguageType supportedLanguages[] = {LanguageType::ChineseSimplified, LanguageType::ChineseTraditional};
constexpr const char* alternativeFontRoot = "Fonts";
constexpr const char* storyFontName = "Story";

struct Fonts {
    AssetPtr<Font> systemFont;
    /// The language that `alternativeFonts` is for.
    std::optional<LanguageType> currentLanguage;
    std::map<std::string, AssetPtr<Font>> alternativeFonts;
};

Fonts& fonts() {
    return engine().get<Fonts>();
}

}  // namespace

AssetPtr<Font> systemFont() {
    if (!fonts().systemFont) fonts().systemFont = engine().get<Storage>().builtIn().load<Font>(systemFontName);
    return fonts().systemFont;
}

AssetPtr<Font> getAlternativeFont(const std::string& name) {
    if (I18N::forceSystemFont()) return systemFont();

    const LanguageType language = I18N::applicationLanguage();
    // Stores the new language and compares the old one in a single step. It comes before the check
    // for supported languages, so a change from Chinese to English also drops the Chinese fonts.
    if (std::exchange(fonts().currentLanguage, language) != language) clear();
    if (!ArrayExtension::contains(supportedLanguages, language)) return nullptr;
    // It has every script, and so no replacement to look for.
    if (name == Bundle::shortName(systemFontName)) return systemFont();

    // The reference is to the map's own entry, so the fallback is remembered too and a missing
    // font is looked for only once. "Story" in Simplified Chinese is read from
    // "Fonts/zh-Hans/Story".
    AssetPtr<Font>& font = fonts().alternativeFonts[name];
    if (!font) font = R::load<Font>(fmt::format("{}/{}/{}", alternativeFontRoot, I18N::toLanguageCode(language), name));
    if (!font) font = systemFont();
    return font;
}

void prepareStoryFont() {
    // The returned font may be dropped here, as the map keeps hold of it.
    if (ArrayExtension::contains(supportedLanguages, I18N::applicationLanguage())) getAlternativeFont(storyFontName);
}

void clear() {
    fonts().alternativeFonts.clear();
}

}  // namespace vesper::FontManager
