#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Routine.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Bundle.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vesper {

/// An asynchronous load. It ends at the start of a later frame, never inside the call that made it.
template <class T>
class Request final : public Waitable {
public:
    bool isDone() const { return _done; }
    bool keepWaiting() override { return !_done; }
    /// Null until done, and when the load failed.
    const std::shared_ptr<T>& result() const { return _result; }
    /// Why a bundle could not be opened; empty otherwise.
    const std::string& error() const { return _error; }

private:
    friend class Storage;

    std::shared_ptr<T> _result;
    std::string _error;
    bool _done = false;
};

using AssetRequest = Request<Asset>;
using BundleRequest = Request<Bundle>;

/// The baked content on disk: the built-in resources, and the bundles in "AssetBundles/" beside them.
/// Reach it through `engine().get<Storage>()`.
class Storage final : public Service {
public:
    /// Uses the assets folder of the platform's settings.
    Storage();

    /// The folder of files packed with the application.
    const std::string& root() const { return _root; }

    /// The resources that are always there. Throws `StorageError` when they are missing or damaged.
    Bundle& builtIn();

    /// Opens the bundle file at `location`, a path with or without "file://". Throws `StorageError`.
    BundlePtr openBundle(std::string_view location);
    std::shared_ptr<BundleRequest> openBundleAsync(std::string location);

    std::shared_ptr<AssetRequest> loadAsync(BundlePtr bundle, std::string_view kind, std::string name);
    std::shared_ptr<AssetRequest> loadBuiltInAsync(std::string_view kind, std::string name);

    /// Finds what one asset refers to by name: among the built-in resources, then in each bundle that has
    /// no language variants. Null when there is none.
    AssetPtr<> find(std::string_view kind, std::string_view name);
    template <class T>
    AssetPtr<T> find(std::string_view name) {
        return std::dynamic_pointer_cast<T>(find(T::kind, name));
    }
    /// Whether `find` would find it, without loading it.
    bool contains(std::string_view kind, std::string_view name) { return bundleWith(kind, name) != nullptr; }

    void finishLoads() override;
    bool isLoading() const override;

private:
    Bundle* bundleWith(std::string_view kind, std::string_view name);

    std::string _root;
    BundlePtr _builtIn;
    std::optional<std::vector<BundlePtr>> _common;
    std::map<std::string, std::weak_ptr<Bundle>> _open;
    std::vector<std::function<void()>> _pending;
    int _framesSinceLoad = 1000;
};

}  // namespace vesper
