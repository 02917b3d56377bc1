/*
 * Finds the value for a name in braces, first among the current locale texts and then among the
 * caller's own values. Locale texts are looked up afresh on each call, so they follow a change of
 * the loaded data.
 */
#include "assets/locale/LocaleDictionary.h"

#include "assets/locale/LocaleData.h"
#include "engine/core/Log.h"

namespace vesper {

namespace {

std::optional<std::string> resolve(std::string_view name) {
    // Only the first colon divides: "Quest:a:b" is key "a:b" in category "Quest". A name without a
    // colon is never a locale text.
    const size_t colon = name.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    return LocaleData::current().getText(name.substr(0, colon), name.substr(colon + 1));
}

}  // namespace

LocaleDictionary::LocaleDictionary(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Add(entry);
}

const LocaleDictionary& LocaleDictionary::instance() {
    static const LocaleDictionary shared;
    return shared;
}

void LocaleDictionary::Add(Entry entry) {
    // try_emplace() leaves its arguments alone when the name exists, so the first value stays.
    if (!_defaultDictionary.try_emplace(entry.name, std::move(entry.value)).second) {
        throw std::invalid_argument("The name already has a value: " + entry.name);
    }
}

bool LocaleDictionary::Remove(const Entry& entry) {
    const auto found = _defaultDictionary.find(entry.name);
    return found != _defaultDictionary.end() && found->second == entry.value && Remove(entry.name);
}

std::optional<std::string> LocaleDictionary::TryGetValue(std::string_view name) const {
    // A name with a colon that has no locale text can still be found among the caller's values.
    if (std::optional<std::string> text = resolve(name)) return text;
    const auto found = _defaultDictionary.find(name);
    return found != _defaultDictionary.end() ? std::optional(found->second) : std::nullopt;
}

std::string LocaleDictionary::at(std::string_view name) const {
    if (std::optional<std::string> value = TryGetValue(name)) return *std::move(value);
    const std::string message = fmt::format("Missing text: {{{}}}", name);
    logError("{}", message);
    // Contains() goes through here as well, so it throws for an unknown name where ContainsKey()
    // gives false.
    throw std::out_of_range(message);
}

}  // namespace vesper
