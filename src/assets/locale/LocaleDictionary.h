#pragma once

#include "app/util/StringExtension.h"

#include <fmt/core.h>

#include <map>
#include <optional>
#include <string>

namespace vesper {

/// What may stand in braces in a text: "Category:key" for another locale text, or a value that the caller names.
///
///     StringExtension::formatByName(text, LocaleDictionary{{"name", spiritName}, {"value", 3}})
class LocaleDictionary final : public INamedValues {
public:
    struct Entry {
        Entry(std::string name, const auto& value) : name(std::move(name)), value(fmt::format("{}", value)) {}

        std::string name;
        std::string value;
    };

    using Values = std::map<std::string, std::string, std::less<>>;

    LocaleDictionary() = default;
    explicit LocaleDictionary(Values defaultDictionary) : _defaultDictionary(std::move(defaultDictionary)) {}
    LocaleDictionary(std::initializer_list<Entry> entries);

    /// For texts that need no values of the caller's.
    static const LocaleDictionary& instance();

    /// The caller's own values.
    const Values& defaultDictionary() const { return _defaultDictionary; }
    void setDefaultDictionary(Values values) { _defaultDictionary = std::move(values); }

    /// Throws `std::invalid_argument` when the name has been added before.
    void Add(Entry entry);
    void Add(std::string name, const auto& value) { Add({std::move(name), value}); }
    bool Remove(const std::string& name) { return _defaultDictionary.erase(name) > 0; }
    /// Only when the name has that value.
    bool Remove(const Entry& entry);
    void Clear() { _defaultDictionary.clear(); }

    // A locale text wins over a value of the same name.

    bool ContainsKey(std::string_view name) const { return TryGetValue(name).has_value(); }
    bool Contains(const Entry& entry) const { return at(entry.name) == entry.value; }
    std::optional<std::string> TryGetValue(std::string_view name) const;
    std::string at(std::string_view name) const override;

private:
    Values _defaultDictionary;
};

}  // namespace vesper
