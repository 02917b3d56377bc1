/*
 * Opens bundles, shares them by normalised path, and finds assets across them. Asynchronous calls
 * only queue a closure; `finishLoads` later runs the queue, and each closure does its whole load
 * there and completes its request. Lookups by name try the built-in bundle first, then the bundles
 * without a variant, which are opened at the first miss and held from then on.
 */
#include "engine/storage/Storage.h"

#include "engine/platform/Platform.h"

#include <fmt/core.h>

#include <filesystem>

namespace vesper {
namespace {

/// A chain of loads hands over from one to the next in this many frames, which should not wait either.
constexpr int handoverFrames = 3;

}  // namespace

Storage::Storage() : _root(platform().settings().assetsFolder) {}

Bundle& Storage::builtIn() {
    if (!_builtIn) _builtIn = openBundle(_root + "/resources");
    return *_builtIn;
}

BundlePtr Storage::openBundle(std::string_view location) {
    constexpr std::string_view scheme = "file://";
    if (location.starts_with(scheme)) location.remove_prefix(scheme.size());
    const std::string file = std::filesystem::path(location).lexically_normal().string();

    std::weak_ptr<Bundle>& shared = _open[file];
    BundlePtr bundle = shared.lock();
    if (!bundle) shared = bundle = std::make_shared<Bundle>(file);
    return bundle;
}

std::shared_ptr<BundleRequest> Storage::openBundleAsync(std::string location) {
    const auto request = std::make_shared<BundleRequest>();
    _pending.emplace_back([this, request, location = std::move(location)] {
        // Set before the attempt, so that a failed load also ends the wait.
        request->_done = true;
        try {
            request->_result = openBundle(location);
        } catch (const StorageError& error) {
            request->_error = error.what();
        }
    });
    return request;
}

std::shared_ptr<AssetRequest> Storage::loadAsync(BundlePtr bundle, std::string_view kind, std::string name) {
    const auto request = std::make_shared<AssetRequest>();
    // The closure owns copies of the kind and name, since the caller's view may be gone by then,
    // and its pointer keeps the bundle open.
    _pending.emplace_back([request, bundle = std::move(bundle), kind = std::string(kind), name = std::move(name)] {
        request->_done = true;
        request->_result = bundle ? bundle->load(kind, name) : nullptr;
    });
    return request;
}

// The built-in bundle is opened within this call, so a failure to open it is thrown here and not
// left to the request.
std::shared_ptr<AssetRequest> Storage::loadBuiltInAsync(std::string_view kind, std::string name) {
    return loadAsync(builtIn().shared_from_this(), kind, std::move(name));
}

AssetPtr<> Storage::find(std::string_view kind, std::string_view name) {
    Bundle* bundle = bundleWith(kind, name);
    return bundle ? bundle->load(kind, name) : nullptr;
}

void Storage::finishLoads() {
    _framesSinceLoad = _pending.empty() ? std::min(_framesSinceLoad + 1, handoverFrames) : 0;
    // The queue is emptied before it is run, so a load queued by one of these closures waits for
    // the next call and does not disturb the loop.
    for (const auto& finish : std::exchange(_pending, {})) finish();
}

// After a call that ran loads the count is 0, and three calls with an empty queue bring it to 3,
// which ends the loading state. A new load in between starts the count again.
bool Storage::isLoading() const {
    return !_pending.empty() || _framesSinceLoad < handoverFrames;
}

Bundle* Storage::bundleWith(std::string_view kind, std::string_view name) {
    if (builtIn().contains(kind, name)) return _builtIn.get();
    if (!_common) {
        const auto open = [this](std::string_view bundle) {
            return openBundle(fmt::format("{}/AssetBundles/{}", _root, bundle));
        };
        const auto manifest = open(BundleManifest::bundleName)->load<BundleManifest>(BundleManifest::assetName);
        if (!manifest) throw StorageError("the index of the bundles is damaged");
        std::vector<BundlePtr> bundles;
        for (const BundleManifest::Entry& entry : manifest->bundles) {
            if (entry.name.find('.') == std::string::npos) bundles.push_back(open(entry.name));
        }
        // Stored only once every bundle has opened, so an exception on the way leaves the list
        // unset and the next search starts over.
        _common = std::move(bundles);
    }
    for (const BundlePtr& bundle : *_common) {
        if (bundle->contains(kind, name)) return bundle.get();
    }
    return nullptr;
}

}  // namespace vesper
