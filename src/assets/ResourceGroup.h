#pragma once

#include "engine/core/Enum.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vesper::R {

/// The addresses of one key enum, which all lie under one root such as "commons:References/" or "Sounds/SE/".
class Group {
public:
    explicit Group(std::string_view root);

    /// In a bundle, a file name gets its full path and a short name is looked up as it is (unless
    /// `applyAssetBundleRootAuto` is off). A built-in file loses its extension. `path` may name a bundle of its own.
    /// Throws `std::invalid_argument` when the key is taken.
    void Add(int key, std::string_view path, bool applyAssetBundleRootAuto = true);
    /// For a file that is named after its key.
    template <class Key>
    void Add(Key key) {
        Add(static_cast<int>(key), enumName(key));
    }

    std::optional<std::string> operator[](int key) const;
    std::string getDefaultRoot(bool hasExtension) const;

    static bool hasExtension(std::string_view path) { return getExtensionIndex(path) >= 0; }
    /// -1 for none.
    static int getExtensionIndex(std::string_view path);

    auto begin() const { return _paths.begin(); }
    auto end() const { return _paths.end(); }

private:
    std::string rootIn(const std::string& bundle, bool fullPath) const;

    /// Empty for built-in resources.
    std::string _assetBundle;
    std::string _root;
    std::map<int, std::string> _paths;
};

}  // namespace vesper::R
