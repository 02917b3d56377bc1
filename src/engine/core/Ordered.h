#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vesper {

/// A map that iterates in insertion order. References to its values stay valid until their entry is
/// erased. Text keys can be looked up by `std::string_view`.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) set(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) set(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    /// Null when the key is absent.
    Value* find(const auto& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }
    const Value* find(const auto& key) const { return const_cast<OrderedMap*>(this)->find(key); }
    bool contains(const auto& key) const { return _index.contains(key); }

    /// Throws `std::out_of_range` when the key is absent.
    Value& at(const auto& key) {
        if (Value* value = find(key)) return *value;
        throw std::out_of_range("no such key");
    }
    const Value& at(const auto& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    /// Adds a default value when the key is absent.
    Value& operator[](const Key& key) {
        Value* value = find(key);
        return value ? *value : append(key, Value());
    }

    /// Adds or replaces; a replaced entry keeps its place.
    Value& set(const Key& key, Value value) {
        Value* existing = find(key);
        return existing ? *existing = std::move(value) : append(key, std::move(value));
    }

    bool erase(const auto& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) return false;
        const auto entry = found->second;
        _index.erase(found);
        _entries.erase(entry);
        return true;
    }

    /// Erases the entries for which `predicate(key, value)` holds and counts them.
    std::size_t eraseIf(auto predicate) {
        return _entries.remove_if(
            [&](value_type& entry) { return predicate(entry.first, entry.second) && _index.erase(entry.first) > 0; });
    }

    void clear() {
        _index.clear();
        _entries.clear();
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    Value& append(const Key& key, Value value) {
        _entries.emplace_back(key, std::move(value));
        _index.emplace(key, std::prev(_entries.end()));
        return _entries.back().second;
    }

    std::list<value_type> _entries;
    std::map<Key, typename std::list<value_type>::iterator, std::less<>> _index;
};

/// A set that iterates in insertion order. It searches linearly and is meant for dozens of values.
template <class Value>
class OrderedSet {
public:
    using value_type = Value;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<Value> values) {
        for (const Value& value : values) insert(value);
    }

    /// False when the value was already there.
    bool insert(Value value) {
        if (contains(value)) return false;
        _values.push_back(std::move(value));
        return true;
    }
    bool contains(const auto& value) const {
        for (const Value& held : _values) {
            if (held == value) return true;
        }
        return false;
    }
    bool erase(Value value) { return std::erase(_values, value) > 0; }
    std::size_t eraseIf(auto predicate) { return std::erase_if(_values, predicate); }
    void clear() { _values.clear(); }

    std::size_t size() const { return _values.size(); }
    bool empty() const { return _values.empty(); }
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

private:
    std::vector<Value> _values;
};

}  // namespace vesper
