#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Json.h"
#include "engine/core/JsonFields.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct zip;

namespace vesper {

/// Baked content that is missing or damaged.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Bundle;
using BundlePtr = std::shared_ptr<Bundle>;

/// The stored form of one asset, as its loader gets it. It keeps its bundle open, so an asset may keep a
/// copy and read its bytes only when they are needed.
class AssetSource {
public:
    AssetSource(BundlePtr bundle, std::size_t entry) : _bundle(std::move(bundle)), _entry(entry) {}

    const std::string& path() const;
    /// Reads and verifies the bytes. Throws `StorageError`. Main thread only.
    std::string bytes() const;
    Json json() const;

    /// Reads the asset's JSON into `record`, loading the assets that it names.
    template <class T>
    void read(T& record) const {
        fromJson(json(), record, context().get());
    }
    /// Finds assets in storage, and throws `StorageError` at whatever is refused.
    std::unique_ptr<ContentContext> context() const;

private:
    BundlePtr _bundle;
    std::size_t _entry;
};

/// An archive of assets, each filed as "<kind>/<path>". An asset is asked for by its path or by its short
/// name, is shared while anyone uses it, and outlives the bundle.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    /// Throws `StorageError`. Use `Storage::openBundle`, which shares open bundles.
    explicit Bundle(std::string file);

    /// Null when there is no such asset. A damaged one ends the game with a clear error, and gives null.
    AssetPtr<> load(std::string_view kind, std::string_view name);
    template <class T>
    AssetPtr<T> load(std::string_view name) {
        return std::dynamic_pointer_cast<T>(load(T::kind, name));
    }
    bool contains(std::string_view kind, std::string_view name) const { return find(kind, name) != nullptr; }

    /// The paths of the assets of a kind that begin with `prefix`.
    std::vector<std::string> paths(std::string_view kind, std::string_view prefix = {}) const;

    /// The last piece of a path, without its extension.
    static std::string_view shortName(std::string_view path);

private:
    friend class AssetSource;

    struct Entry {
        std::string kind, path;
        std::weak_ptr<Asset> loaded = {};
        bool loading = false;
    };

    const std::size_t* find(std::string_view kind, std::string_view name) const;
    std::string read(std::size_t entry) const;

    std::string _file;
    std::unique_ptr<zip, void (*)(zip*)> _archive;
    std::vector<Entry> _entries;
    std::multimap<std::string, std::size_t, std::less<>> _byName;
};

/// The index of the bundles, stored under this name in the bundle that is named after the platform.
class BundleManifest final : public DataAsset {
public:
    static constexpr std::string_view assetName = "AssetBundleManifest";
    static constexpr std::string_view bundleName = "Android";

    struct Entry {
        /// A variant is named "<base>.<variant>".
        std::string name;
        /// All of them, direct or not.
        std::vector<std::string> dependencies;

        void fields(Fields& f);
    };

    std::vector<std::string> bundlesWithVariant() const;
    std::vector<std::string> dependenciesOf(std::string_view bundle) const;

    void fields(Fields& f) override;

    std::vector<Entry> bundles;
};

}  // namespace vesper
