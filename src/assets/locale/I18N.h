#pragma once

#include "engine/platform/LanguageType.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// Which language the game is in: the player's choice, else the device's if the game has it, else English.
namespace vesper::I18N {

/// In the order of the language list.
inline constexpr std::array languages = {LanguageType::Japanese, LanguageType::English, LanguageType::ChineseSimplified,
                                         LanguageType::ChineseTraditional};
constexpr LanguageType defaultLanguage = LanguageType::English;

LanguageType systemLanguage();
/// The language of a player who has chosen none.
LanguageType preferredLanguage();
bool isAvailable(LanguageType lang);

LanguageType applicationLanguage();
/// Stores the choice. The texts follow when the start-up scene loads them again.
void setApplicationLanguage(LanguageType lang);

/// "ja", "en", "zh-Hans" or "zh-Hant"; empty for a language that has no code.
std::string toLanguageCode(LanguageType lang);
std::optional<LanguageType> fromLanguageCode(std::string_view langCode);

bool forceSystemFont();
void setForceSystemFont(bool force);

/// Forgets both stored choices, from the next start on.
void deleteLanguagePreference();

}  // namespace vesper::I18N
