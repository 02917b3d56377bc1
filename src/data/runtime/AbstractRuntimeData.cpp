/*
 * Looks up texts through the data manager's current locale at the moment of the call, keeping no
 * copy. The three text functions build on each other: displayName() filters, formattedText() fills
 * in placeholders and text() does the lookup.
 */
#include "data/runtime/AbstractRuntimeData.h"

#include "app/util/StringExtension.h"
#include "assets/locale/LocaleDictionary.h"
#include "data/runtime/DataManager.h"

namespace vesper {

const LocaleData& AbstractRuntimeData::locale() {
    return dataManager().locale();
}

const LocaleReferenceData& AbstractRuntimeData::localeRef() {
    return dataManager().localeRef();
}

std::string AbstractRuntimeData::text(LocaleCategory category, std::string_view key) {
    return locale().getTextOrEmpty(category, key);
}

std::string AbstractRuntimeData::formattedText(LocaleCategory category, std::string_view key) {
    return StringExtension::formatByName(text(category, key), LocaleDictionary::instance());
}

std::string AbstractRuntimeData::displayName(LocaleCategory category, std::string_view key) {
    // The test is on the key, before any lookup, so a debug name never reaches the dictionary.
    return AbstractMasterData::isDebugText(key) ? std::string() : formattedText(category, key);
}

}  // namespace vesper
