/*
 * Looks a medal's text up in the locale and fills its placeholders by name, so a translation may
 * put them in whatever order it needs. A rate of 5 replaces {value} with 5.
 */
#include "data/runtime/MedalData.h"

#include "app/util/StringExtension.h"
#include "assets/locale/LocaleData.h"
#include "assets/locale/LocaleDictionary.h"
#include "assets/locale/LocaleReferenceData.h"

namespace vesper {

std::string MedalData::replaceText(LocaleCategory category, std::string_view key) const {
    const std::optional<std::string> found = locale().getText(category, key);
    if (!found) return "-";
    const LocaleDictionary values{{"name", localeRef().getCharacterName(effectTarget())}, {"value", increaseRate()}};
    return StringExtension::formatByName(*found, values);
}

}  // namespace vesper
