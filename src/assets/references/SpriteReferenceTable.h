#pragma once

#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"

#include <map>
#include <ranges>
#include <string>
#include <vector>

namespace vesper {

/// One entry of a name table.
template <class T>
struct AbstractReference {
    std::string name;
    AssetPtr<T> obj;

    void fields(Fields& f) {
        f("name", name);
        f("obj", obj);
    }
};

/// Assets by exact name. It is stored as a list, in which a later entry replaces an earlier one of the same name.
template <class T>
class AbstractReferenceTable : public DataAsset {
public:
    using Table = std::map<std::string, AssetPtr<T>, std::less<>>;

    /// Null for a missing name.
    AssetPtr<T> get(std::string_view key) const {
        const auto found = _table.find(key);
        return found != _table.end() ? found->second : nullptr;
    }
    bool TryGetValue(std::string_view key, AssetPtr<T>& value) const {
        value = get(key);
        return ContainsKey(key);
    }
    bool ContainsKey(std::string_view key) const { return _table.contains(key); }
    /// Throws `std::out_of_range` for a missing name.
    const AssetPtr<T>& at(const std::string& key) const { return _table.at(key); }
    void set(const std::string& key, AssetPtr<T> value) { _table[key] = std::move(value); }

    /// Throws `std::invalid_argument` when the name is taken.
    void Add(const std::string& key, AssetPtr<T> value) {
        if (!_table.emplace(key, std::move(value)).second) throw std::invalid_argument("The name is taken: " + key);
    }
    bool Remove(const std::string& key) { return _table.erase(key) > 0; }
    void Clear() { _table.clear(); }
    auto Keys() const { return std::views::keys(_table); }
    auto Values() const { return std::views::values(_table); }
    size_t Count() const { return _table.size(); }

    Table& table() { return _table; }
    const Table& table() const { return _table; }

    void fields(Fields& f) override { f("references", _references); }

    void afterRead() override {
        _table.clear();
        for (auto& [name, obj] : _references) _table[name] = obj;
        refresh();
    }

    void beforeWrite() override {
        refresh();
        for (const auto& [name, obj] : _table) _references.push_back({name, obj});
    }

    void refresh() { _references.clear(); }

private:
    std::vector<AbstractReference<T>> _references;
    Table _table;
};

using SpriteReference = AbstractReference<Sprite>;

/// The pictures that master-data rows name: enemy and tarot thumbnails, presents, medals and notices.
class SpriteReferenceTable final : public AbstractReferenceTable<Sprite> {};

}  // namespace vesper
