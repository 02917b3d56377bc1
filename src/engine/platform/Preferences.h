#pragma once

#include <string>

namespace vesper {

/// Small named values that outlive the run. A key that is absent, or holds another kind, reads as the fallback.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool hasKey(const std::string& key) const = 0;
    virtual std::string getString(const std::string& key, const std::string& fallback = {}) const = 0;
    virtual int getInt(const std::string& key, int fallback = 0) const = 0;
    virtual float getFloat(const std::string& key, float fallback = 0) const = 0;

    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void deleteKey(const std::string& key) = 0;

    /// Stores the changes; a clean quit does too. When that fails the answer is false, and they last for this run.
    virtual bool save() = 0;
};

}  // namespace vesper
