#pragma once

#include <string_view>

namespace vesper {

/// The languages that a device can report. `Chinese` is Chinese with no script given.
enum class LanguageType { Unknown, English, Japanese, Chinese, ChineseSimplified, ChineseTraditional, Korean, French };

/// Reads a locale name ("ja_JP.UTF-8") or a language tag ("zh-Hant").
LanguageType languageOfLocale(std::string_view locale);

}  // namespace vesper
