#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/Ordered.h"

#include <algorithm>
#include <list>
#include <set>

// Saves hold only records and lists, so these containers are stored as a record with one list. The list exists only
// while it is being read or written.

namespace vesper {

/// What the containers below share.
class AbstractSerializableContainer {
protected:
    /// Writes `elements` under `key`, or gives the elements read from there, without the nulls.
    template <class Element, class Elements>
    static std::vector<Element> mirror(Fields& f, std::string_view key, const Elements& elements) {
        std::vector<std::optional<Element>> stored;
        if (!f.reading()) stored.assign(elements.begin(), elements.end());
        f(key, stored);

        std::vector<Element> read;
        for (std::optional<Element>& element : stored) {
            if (f.reading() && element) read.push_back(std::move(*element));
        }
        return read;
    }
};

/// A set in insertion order, stored as {"_entries": [values]}.
template <class Value>
class SerializableHashSet : AbstractSerializableContainer {
public:
    /// False when the value was already there.
    bool add(const Value& value) {
        if (!_index.insert(value).second) return false;
        _values.push_back(value);
        return true;
    }
    bool contains(const auto& value) const { return _index.contains(value); }
    bool remove(Value value) { return _index.erase(value) > 0 && std::erase(_values, value) > 0; }
    size_t removeWhere(auto predicate) {
        return std::erase_if(_values, [&](const Value& value) { return predicate(value) && _index.erase(value) > 0; });
    }
    void clear() { *this = {}; }

    size_t size() const { return _values.size(); }
    bool empty() const { return _values.empty(); }
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

    void fields(Fields& f) {
        if (f.reading()) clear();
        for (const Value& value : mirror<Value>(f, "_entries", _values)) add(value);
    }

private:
    std::vector<Value> _values;
    std::set<Value, std::less<>> _index;
};

using StringHashSet = SerializableHashSet<std::string>;

/// Stored as {"_entries": [values]}.
template <class Value>
class SerializableLinkedList : public std::list<Value>, AbstractSerializableContainer {
public:
    bool contains(const Value& value) const { return std::find(this->begin(), this->end(), value) != this->end(); }
    /// Removes only the first equal value.
    bool remove(const Value& value) {
        const auto found = std::find(this->begin(), this->end(), value);
        if (found == this->end()) return false;
        this->erase(found);
        return true;
    }

    void fields(Fields& f) {
        if (f.reading()) this->clear();
        for (Value& value : mirror<Value>(f, "_entries", *this)) this->push_back(std::move(value));
    }
};

/// An `OrderedMap` that a save can hold. When a stored key is repeated, the last one wins.
template <class Key, class Value>
class SerializableDictionaryBase : public OrderedMap<Key, Value>, protected AbstractSerializableContainer {
public:
    /// Throws `std::invalid_argument` when the key is already there.
    Value& add(const Key& key, Value value) {
        if (this->contains(key)) throw std::invalid_argument("the key is already in the dictionary");
        return this->set(key, std::move(value));
    }
    bool containsPair(const Key& key, const Value& value) const {
        const Value* held = this->find(key);
        return held && *held == value;
    }
    bool removePair(const Key& key, const Value& value) { return containsPair(key, value) && this->erase(key); }
    /// A default value for an absent key.
    Value getOrDefault(const auto& key) const {
        const Value* held = this->find(key);
        return held ? *held : Value();
    }
};

template <class Key, class Value>
struct SerializableDictionaryEntry {
    Key key{};
    Value value{};

    SerializableDictionaryEntry() = default;
    SerializableDictionaryEntry(const std::pair<const Key, Value>& pair) : key(pair.first), value(pair.second) {}

    void fields(Fields& f) {
        f("key", key);
        f("value", value);
    }
};

/// Stored as {"_entries": [{"key": key, "value": value}]}.
template <class Key, class Value>
class SerializableDictionary : public SerializableDictionaryBase<Key, Value> {
public:
    using Entry = SerializableDictionaryEntry<Key, Value>;

    void fields(Fields& f) {
        if (f.reading()) this->clear();
        for (Entry& entry : this->template mirror<Entry>(f, "_entries", *this))
            this->set(entry.key, std::move(entry.value));
    }
};

using StringUintDictionary = SerializableDictionary<std::string, uint32_t>;
using StringIntDictionary = SerializableDictionary<std::string, int32_t>;
using StringFloatDictionary = SerializableDictionary<std::string, float>;

/// A record that knows the key it is filed under.
template <class Value, class Key>
concept ISerializableDictionaryValue = requires(const Value& value) {
    { value.key() } -> std::convertible_to<Key>;
};

/// Stored as {"_values": [values]}.
template <class Key, ISerializableDictionaryValue<Key> Value>
class SerializableValueDictionary : public SerializableDictionaryBase<Key, Value> {
public:
    std::vector<Value> values() const {
        std::vector<Value> values;
        for (const auto& [key, value] : *this) values.push_back(value);
        return values;
    }

    void fields(Fields& f) {
        if (f.reading()) this->clear();
        for (const Value& value : this->template mirror<Value>(f, "_values", values())) this->set(value.key(), value);
    }
};

/// A data asset that holds one value.
template <class T>
class SerializableValue : public DataAsset {
public:
    T value{};

    void fields(Fields& f) override { f("value", value); }
};

/// Declares an enum field that is saved by name. An unknown name reads as the enum's first value.
template <class E>
void enumByName(Fields& f, std::string_view key, E& value) {
    std::string name(enumName(value));
    f(key, name);
    value = enumFromName<E>(name).value_or(E{});
}

}  // namespace vesper
