#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vesper {

class Fields;

/// Loaded content, shared by everyone who uses it and freed with its last user.
/// Each family of assets hides `kind` with the name that storage files it under.
class Asset {
public:
    /// The empty kind matches every asset.
    static constexpr std::string_view kind{};

    virtual ~Asset() = default;

    /// The short name: the last piece of the path, without extension.
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

template <class T = Asset>
using AssetPtr = std::shared_ptr<T>;

/// An asset made only of stored fields, such as a table. Its class is registered with `TypeRegistry`.
class DataAsset : public Asset {
public:
    static constexpr std::string_view kind = "data";

    virtual void fields(Fields& f) = 0;
    /// Called once the fields have been read, at every load.
    virtual void afterRead() {}
    virtual void beforeWrite() {}
    /// Called by `bake` on a table or a text category that it has read from its authored form, before storing it.
    virtual void onImported() {}
};

/// A file's bytes, as they were authored.
class TextAsset final : public Asset {
public:
    static constexpr std::string_view kind = "text";

    std::string text;
};

}  // namespace vesper
