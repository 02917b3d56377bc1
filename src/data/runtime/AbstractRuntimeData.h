#pragma once

#include "assets/locale/LocaleData.h"

#include <string>
#include <string_view>

namespace vesper {

class LocaleReferenceData;

/// The base of what `DataManager` builds from rows. Rows hold only the keys of their texts, which are looked up at
/// each call so that they follow the language. A missing text is empty.
class AbstractRuntimeData {
public:
    static const LocaleData& locale();
    static const LocaleReferenceData& localeRef();

    static std::string text(LocaleCategory category, std::string_view key);
    /// With each "{Category:key}" in it replaced by that text.
    static std::string formattedText(LocaleCategory category, std::string_view key);
    /// `formattedText`, but nothing for a debug name.
    static std::string displayName(LocaleCategory category, std::string_view key);
};

}  // namespace vesper
