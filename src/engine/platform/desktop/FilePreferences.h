/*
 * Declares preferences held in a typed map in memory, which the constructor fills and `save`
 * writes out.
 */
#pragma once

#include "engine/platform/Preferences.h"

#include <map>
#include <variant>

namespace vesper {

class Files;

/// Preferences in one JSON file of the app's files directory. A damaged file reads as an empty one.
class FilePreferences final : public Preferences {
public:
    explicit FilePreferences(Files& files);

    // True for a value of any type, so a getter of another type can still return its fallback.
    bool hasKey(const std::string& key) const override { return _values.contains(key); }
    std::string getString(const std::string& key, const std::string& fallback = {}) const override;
    int getInt(const std::string& key, int fallback = 0) const override;
    float getFloat(const std::string& key, float fallback = 0) const override;

    void setString(const std::string& key, const std::string& value) override { set(key, value); }
    void setInt(const std::string& key, int value) override { set(key, value); }
    void setFloat(const std::string& key, float value) override { set(key, value); }
    void deleteKey(const std::string& key) override;
    bool save() override;

private:
    using Value = std::variant<std::string, int, float>;

    template <class T>
    T get(const std::string& key, const T& fallback) const;
    // Replaces the old value along with its type, and marks a change even when the value is the
    // same.
    void set(const std::string& key, Value value);

    // Must outlive this object, since `save` writes through it.
    Files& _files;
    std::string _path;
    std::map<std::string, Value> _values;
    // Whether the map may differ from the file.
    bool _changed = false;
};

}  // namespace vesper
