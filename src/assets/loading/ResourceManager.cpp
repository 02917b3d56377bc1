/*
 * Serves assets by address from a cache, and on a miss reads them from a bundle or the built-in
 * storage. Synchronous loads read at once; asynchronous ones go to the single loader, or wait in a
 * queue from which each finished load starts the next. Both end in onLoaded(), which checks the
 * type, raises the event, warms the asset up and caches it. onWake() has to run first, as it
 * creates the loader and starts setting up the bundles.
 */
#include "assets/loading/ResourceManager.h"

#include "app/Definitions.h"
#include "app/util/CollectionExtensions.h"
#include "assets/R.h"
#include "assets/UnitedPath.h"
#include "assets/loading/AssetBundleManager.h"
#include "assets/loading/ResourceLoader.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Storage.h"

namespace vesper {

namespace {

using AssetBundles::AssetBundleManager;

/// The bundle manager picks the variant, so one named in the address is dropped.
UnitedPath withoutVariant(const std::string& address) {
    const UnitedPath united = UnitedPath::from(address);
    if (!united.group()) return united;
    // A group "ui.en" becomes "ui". Without a dot, find() gives npos and substr() keeps the whole
    // name.
    return {united.group()->substr(0, united.group()->find('.')), united.path()};
}

// A built-in address is its own key. A bundle address is put together again without its variant,
// so the variants of one asset share an entry.
std::string cacheKey(const std::string& address) {
    const UnitedPath united = withoutVariant(address);
    return united.group() ? *united.group() + UnitedPath::separator + united.path() : address;
}

}  // namespace

AssetPtr<> ResourceManager::load(const std::string& path, ResourceType type, bool caching) {
    if (AssetPtr<> asset = cached(path)) return asset;

    const UnitedPath united = withoutVariant(path);
    AssetPtr<> asset = united.group() ? AssetBundleManager::LoadAsset(*united.group(), united.path(), type.kind)
                                      : engine().get<Storage>().builtIn().load(type.kind, path);
    return onLoaded(path, type, std::move(asset), caching);
}

ResourceManager::Result ResourceManager::loadAsync(const std::string& path, ResourceType type, bool caching) {
    const auto request = std::make_shared<ResourceRequest>();
    request->resource = cached(path);
    // A cache hit gives a finished request straight away, and neither the loader nor the loaded
    // event is involved.
    request->isDone = request->resource != nullptr;
    if (!request->isDone) {
        DeferredRequest deferred{path, type, caching, request};
        // A busy loader refuses, and the request goes to the back of the queue. The caller's
        // handle shares the same ResourceRequest, so the result reaches it either way.
        if (!offerToLoader(deferred)) _requestQueue.push_back(std::move(deferred));
    }
    return Result(request);
}

std::vector<AssetPtr<>> ResourceManager::loadAll(const std::string& path, ResourceType type, bool caching) {
    Bundle& builtIn = engine().get<Storage>().builtIn();
    std::vector<AssetPtr<>> all;
    for (const std::string& assetPath : builtIn.paths(type.kind, path + "/")) {
        const AssetPtr<> asset = builtIn.load(type.kind, assetPath);
        // Assets of another type are passed over without the warning that onLoaded() would log.
        if (!type.accepts(asset)) continue;
        prepare(asset);
        if (caching) cache(path + "/" + asset->name(), asset);
        all.push_back(asset);
    }
    return all;
}

void ResourceManager::cache(const std::string& path, AssetPtr<> resource) {
    _cachedResources[path] = std::move(resource);
}

bool ResourceManager::unload(const std::string& path) {
    return _cachedResources.erase(path) > 0;
}

void ResourceManager::clear() {
    _cachedResources.clear();
    // Each waiting request is marked done with its resource still null, so whoever polls it stops
    // waiting. A load that the loader has already begun is not stopped, and may still add to the
    // cache afterwards.
    for (const DeferredRequest& dropped : std::exchange(_requestQueue, {})) dropped.request->isDone = true;
}

bool ResourceManager::isLoading() const {
    return !_requestQueue.empty() || !_loader->isDone();
}

Routine ResourceManager::waitForLoadAll() {
    while (isLoading()) co_yield nextFrame;
}

bool ResourceManager::resetAssetBundleManager() {
    if (!_isReadyAssetBundleManager) return false;
    startRoutine(initAssetBundleManager(true));
    return true;
}

Routine ResourceManager::initAssetBundleManager(bool isAsync) {
    // Stays false until the manifest has been checked, so resetAssetBundleManager() refuses to
    // start a second set-up in the meantime.
    _isReadyAssetBundleManager = false;
    AssetBundleManager::Destroy();
    AssetBundleManager::SetSourceAssetBundleDirectory(fmt::format("/{}/", Definitions::assetBundlesPath));
    setVariants({R::getVariant()});

    const auto operation = AssetBundleManager::Initialize(AssetBundles::Utility::GetPlatformName(), isAsync);
    if (isAsync) co_yield operation;

    _isReadyAssetBundleManager = AssetBundleManager::hasManifest();
    if (!_isReadyAssetBundleManager) failAsDamaged("the index of the bundles");
}

std::vector<std::string> ResourceManager::variants() const {
    return AssetBundleManager::ActiveVariants();
}

void ResourceManager::setVariants(std::vector<std::string> variants) {
    AssetBundleManager::setActiveVariants(std::move(variants));
}

// Templates are copied under the inactive root and destroyed at once; sprites have their texture
// prepared by the renderer. Other kinds are left alone. Needs the root from onWake().
void ResourceManager::prepare(const AssetPtr<>& asset) {
    if (const auto* original = dynamic_cast<const Template*>(asset.get())) {
        original->instantiate(_root)->destroyImmediately();
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(asset.get())) {
        engine().get<Renderer>().prepare(sprite->texture);
    }
}

void ResourceManager::failAsDamaged(const std::string& what) {
    engine().fail(fmt::format("The game's files are damaged: {} cannot be read. Please install it again.", what));
}

void ResourceManager::onWake() {
    SingletonComponent::onWake();
    _root = Object::create("Root", &object());
    _root->setActive(false);
    _loader = object().add<ResourceLoader>();
    startRoutine(initAssetBundleManager(true));
}

void ResourceManager::onDestroy() {
    SingletonComponent::onDestroy();
    clear();
}

AssetPtr<> ResourceManager::cached(const std::string& path) const {
    return DictionaryExtension::getOrDefault(_cachedResources, path);
}

bool ResourceManager::offerToLoader(const DeferredRequest& deferred) {
    // The callback holds its own copy of the request, since the queue's entry is popped while the
    // load is still running. The argument is left untouched, so that loadAsync() can queue it
    // after a refusal.
    return _loader->request(withoutVariant(deferred.path), deferred.type.kind, [this, deferred](AssetPtr<> asset) {
        deferred.request->resource = onLoaded(deferred.path, deferred.type, std::move(asset), deferred.caching);
        // The resource goes in before the flag, so a request seen as done has its result. The next
        // load starts last, when this one is complete.
        deferred.request->isDone = true;
        onAsyncRequestDone();
    });
}

AssetPtr<> ResourceManager::onLoaded(const std::string& path, ResourceType type, AssetPtr<> asset, bool caching) {
    const std::string key = cacheKey(path);
    if (!type.accepts(asset)) {
        logWarning("Failed to load: {0} <{1}>", key, typeName(*type.type));
        return nullptr;
    }
    // Raised even when caching is off, and before the asset is in the cache, so a listener that
    // looks it up may not find it yet.
    _actionOnLoaded(key);
    // Two requests for one address made before the first has ended both read it; the second then
    // finds the key taken, and does not warm up or store the asset again.
    if (caching && !cached(key)) {
        prepare(asset);
        cache(key, asset);
    }
    return asset;
}

void ResourceManager::onAsyncRequestDone() {
    // The front entry is removed only once the loader has accepted it, so a refusal keeps its
    // place in the order.
    if (!_requestQueue.empty() && offerToLoader(_requestQueue.front())) _requestQueue.pop_front();
}

}  // namespace vesper
