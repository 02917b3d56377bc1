/*
 * Looks texts up in two steps, first the category and then the key, and all the getters share
 * getMaster() for that. They differ only in how they report a miss: null, nothing, a default, or a
 * logged error. LocaleGetter passes its fixed category on to the same methods.
 */
#include "assets/locale/LocaleData.h"

#include "app/scenes/GameSceneManager.h"
#include "assets/R.h"
#include "data/runtime/DataManager.h"
#include "engine/core/Log.h"

namespace vesper {

const LocaleData& LocaleData::current() {
    // Made during start-up, the data service would load everything before the language has been chosen.
    const bool isStartingUp = GameSceneManager::isCurrentScene(R::Scene::Init);
    // Static because a reference to it is returned. Every lookup in it misses.
    static const LocaleData none;
    return isStartingUp && !DataManager::rawInstance() ? none : dataManager().locale();
}

const LocaleMasterData* LocaleData::getMaster(Category category, std::string_view key) const {
    const auto group = _locale.find(category.name);
    if (group == _locale.end()) return nullptr;
    const auto row = group->second.find(key);
    // Points into the map, whose rows do not move when others are added. It holds until clear(),
    // though set() may replace the contents of the row.
    return row != group->second.end() ? &row->second : nullptr;
}

std::optional<std::string> LocaleData::getText(Category category, std::string_view key) const {
    const LocaleMasterData* row = getMaster(category, key);
    return row ? std::optional(row->text) : std::nullopt;
}

std::string LocaleData::getText(Category category, std::string_view key, std::string_view defaultText) const {
    const LocaleMasterData* row = getMaster(category, key);
    return row ? row->text : std::string(defaultText);
}

std::string LocaleData::getTextOrEmpty(Category category, std::string_view key) const {
    if (const LocaleMasterData* row = getMaster(category, key)) return row->text;
    if (!key.empty()) logError("Missing text: {}:{}", category.name, key);
    return {};
}

void LocaleData::set(Category category, LocaleMasterData row) {
    if (category.name.empty() || row.key.empty()) return;
    // The row's place is found first, as the key is read from the row that the next line moves
    // away.
    LocaleMasterData& stored = _locale[std::string(category.name)][row.key];
    stored = std::move(row);
}

const LocaleMasterData* LocaleData::LocaleGetter::getMaster(std::string_view key) const {
    // The getter only points to its LocaleData, and must not outlive it.
    return _locale->getMaster(_category, key);
}

std::optional<std::string> LocaleData::LocaleGetter::getText(std::string_view key) const {
    return _locale->getText(_category, key);
}

std::string LocaleData::LocaleGetter::getText(std::string_view key, std::string_view defaultText) const {
    return _locale->getText(_category, key, defaultText);
}

std::string LocaleData::LocaleGetter::getTextOrEmpty(std::string_view key) const {
    return _locale->getTextOrEmpty(_category, key);
}

}  // namespace vesper
