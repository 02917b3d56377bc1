#pragma once

#include "app/SingletonComponent.h"
#include "assets/loading/Resource.h"
#include "engine/core/Event.h"

#include <deque>
#include <map>

namespace vesper {

class ResourceLoader;

/// The one place where content is loaded by address (see `UnitedPath`), from the built-in resources or from a bundle.
/// It keeps a cache, and runs asynchronous loads one at a time in the order they were asked for. A failed load
/// is logged and gives nothing. Screens usually go through `R`.
class ResourceManager final : public SingletonComponent<ResourceManager> {
public:
    using Result = ResourceResult;
    template <class T>
    using ResultOf = ResourceResultOf<T>;

    /// Whatever is cached is given even when `caching` is off.
    template <class T>
    Resource<T> load(const std::string& path, bool caching = true) {
        return toResource<T>(load(path, ResourceType::of<T>(), caching));
    }
    AssetPtr<> load(const std::string& path, ResourceType type, bool caching);

    template <class T>
    ResultOf<T> loadAsync(const std::string& path, bool caching = true) {
        return ResultOf<T>(loadAsync(path, ResourceType::of<T>(), caching));
    }
    Result loadAsync(const std::string& path, ResourceType type, bool caching);

    template <class T>
    Ref<T> instantiate(const std::string& path, Ref<Object> parent = nullptr, bool caching = true) {
        return load<T>(path, caching).instantiate(std::move(parent));
    }

    /// Every built-in `T` in the folder.
    template <class T>
    std::vector<Resource<T>> loadAll(const std::string& path, bool caching = true) {
        std::vector<Resource<T>> all;
        for (const AssetPtr<>& asset : loadAll(path, ResourceType::of<T>(), caching))
            all.push_back(toResource<T>(asset));
        return all;
    }

    template <class T>
    Resource<T> get(const std::string& path) const {
        return toResource<T>(cached(path));
    }
    template <class T>
    Resource<T> pop(const std::string& path) {
        Resource<T> resource = get<T>(path);
        unload(path);
        return resource;
    }
    void cache(const std::string& path, AssetPtr<> resource);

    /// Drops the cache's hold on an asset, which is freed with its last user. False when it was not cached.
    bool unload(const std::string& path);
    /// Empties the cache. Loads that have not begun end with no resource.
    void clear();

    /// Told the address of everything that had to be read, rather than taken from the cache.
    Event<const std::string&>& actionOnLoaded() { return _actionOnLoaded; }

    bool isLoading() const;
    Routine waitForLoadAll();

    bool isReadyAssetBundleManager() const { return _isReadyAssetBundleManager; }
    /// Opens the bundles anew, in the present language. False while an earlier set-up is still running.
    bool resetAssetBundleManager();
    Routine initAssetBundleManager(bool isAsync);

    std::vector<std::string> variants() const;
    void setVariants(std::vector<std::string> variants);

    /// Uses an asset once out of sight, so that its first real use costs no more than later ones.
    void prepare(const AssetPtr<>& asset);

    /// Ends the game, telling the player that `what` cannot be read.
    static void failAsDamaged(const std::string& what);

private:
    struct DeferredRequest {
        std::string path;
        ResourceType type;
        bool caching;
        std::shared_ptr<ResourceRequest> request;
    };

    void onWake() override;
    void onDestroy() override;

    AssetPtr<> cached(const std::string& path) const;
    std::vector<AssetPtr<>> loadAll(const std::string& path, ResourceType type, bool caching);
    bool offerToLoader(const DeferredRequest& deferred);
    AssetPtr<> onLoaded(const std::string& path, ResourceType type, AssetPtr<> asset, bool caching);
    void onAsyncRequestDone();

    Ref<ResourceLoader> _loader;
    /// Inactive, so that the copies made for warming up never wake.
    Ref<Object> _root;
    std::map<std::string, AssetPtr<>> _cachedResources;
    std::deque<DeferredRequest> _requestQueue;
    Event<const std::string&> _actionOnLoaded;
    bool _isReadyAssetBundleManager = false;
};

}  // namespace vesper
