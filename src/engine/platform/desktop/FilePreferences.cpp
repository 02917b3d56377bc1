/*
 * Loads the stored preferences into a map once, answers reads from that map, and writes the whole
 * map back on `save`. Changes stay in memory until then, and the `_changed` flag spares the disk
 * when there are none.
 */
#include "engine/platform/desktop/FilePreferences.h"

#include "engine/platform/Files.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <climits>

namespace vesper {
namespace {

// Missing, unreadable or malformed content, or JSON that is not an object, gives an empty object,
// so start-up never fails over preferences.
nlohmann::json readObject(Files& files, const std::string& path) {
    try {
        auto stored = nlohmann::json::parse(files.read(path).value_or(""), nullptr, /*allow_exceptions=*/false);
        return stored.is_object() ? std::move(stored) : nlohmann::json::object();
    } catch (const FileError&) {
        return nlohmann::json::object();
    }
}

bool isWithin(const nlohmann::json& number, double low, double high) {
    return number.get<double>() >= low && number.get<double>() <= high;
}

}  // namespace

FilePreferences::FilePreferences(Files& files)
    : _files(files), _path(files.directory(AppDirectory::Files).value_or(".") + "/preferences.json") {
    const nlohmann::json stored = readObject(_files, _path);
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) _values[key] = value.get<std::string>();
        // The range is checked before the conversion, so 3000000000 is dropped rather than turned
        // into another number. Values of other kinds, such as lists, are dropped too.
        if (value.is_number_integer() && isWithin(value, INT_MIN, INT_MAX)) _values[key] = value.get<int>();
        if (value.is_number_float() && isWithin(value, -FLT_MAX, FLT_MAX)) _values[key] = value.get<float>();
    }
}

// The stored type must match exactly: an int read through `getFloat` gives the fallback, not a
// converted number.
template <class T>
T FilePreferences::get(const std::string& key, const T& fallback) const {
    const auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

std::string FilePreferences::getString(const std::string& key, const std::string& fallback) const {
    return get(key, fallback);
}

int FilePreferences::getInt(const std::string& key, int fallback) const {
    return get(key, fallback);
}

float FilePreferences::getFloat(const std::string& key, float fallback) const {
    return get(key, fallback);
}

void FilePreferences::set(const std::string& key, Value value) {
    _values[key] = std::move(value);
    _changed = true;
}

void FilePreferences::deleteKey(const std::string& key) {
    if (_values.erase(key) > 0) _changed = true;
}

bool FilePreferences::save() {
    if (!_changed) return true;
    auto stored = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        stored[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    try {
        // Invalid UTF-8 in a string is replaced, where the default handling would throw an
        // exception that the catch below does not cover.
        _files.write(_path, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    } catch (const FileError&) {
        return false;
    }
    // Cleared only after the write succeeded, so that a failed save is tried again by the next
    // one.
    _changed = false;
    return true;
}

}  // namespace vesper
