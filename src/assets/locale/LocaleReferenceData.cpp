/*
 * Looks up a key by enum value and then asks the current locale data for the text, so that the
 * tables hold keys and not translated words. A `MagicType` first becomes an event character and
 * shares that lookup.
 */
#include "assets/locale/LocaleReferenceData.h"

#include "assets/locale/LocaleData.h"
#include "assets/locale/LocaleDictionary.h"
#include "data/runtime/DataManager.h"

namespace vesper {

const LocaleReferenceData& LocaleReferenceData::current() {
    return dataManager().localeRef();
}

std::string LocaleReferenceData::getCharacterName(EventCharacterType type) const {
    const std::string* key = characterNames.find(type);
    return key ? LocaleData::current().getTextOrEmpty(LocaleCategory::Name, *key) : "";
}

std::string LocaleReferenceData::getCharacterName(MagicType type) const {
    return getCharacterName(MagicTypeExtension::toEventCharacter(type));
}

std::string LocaleReferenceData::getMissionDesc(MissionType type, uint32_t value) const {
    const std::string* key = missionDescs.find(type);
    // A missing key and a key without text both end up empty here, so one test covers both.
    const auto text = key ? LocaleData::current().getText(LocaleCategory::Information, *key) : std::nullopt;
    return text ? StringExtension::formatByName(*text, LocaleDictionary{{"value", value}}) : "-";
}

}  // namespace vesper
