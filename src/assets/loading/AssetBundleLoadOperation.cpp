/*
 * Turns a bundle that becomes ready into one asset, the manifest or a scene. Update polls the
 * manager until the bundle and its dependencies are open, then calls startRequest once; from there
 * IsDone follows the request itself, so a plain operation needs no more updates. The manifest
 * operation goes on updating until it has handed its result to the manager.
 */
#include "assets/loading/AssetBundleLoadOperation.h"

#include "assets/loading/AssetBundleManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace vesper::AssetBundles {

bool AssetBundleLoadOperation::Update() {
    if (_started || IsDone()) return false;

    std::string error;
    const LoadedAssetBundle* loaded = AssetBundleManager::GetLoadedAssetBundle(_assetBundleName, error);
    if (loaded) {
        startRequest(loaded->assetBundle);
        _started = true;
    } else if (!error.empty()) {
        fail(std::move(error));
    }
    return !_started && !IsDone();
}

// IsDone takes a non-empty error as the end, so the text given here must not be empty.
void AssetBundleLoadOperation::fail(std::string error) {
    _error = std::move(error);
    logError("{}", _error);
}

AssetBundleLoadAssetOperation::AssetBundleLoadAssetOperation(std::string assetBundleName, std::string assetName,
                                                             std::string_view kind)
    : AssetBundleLoadOperation(std::move(assetBundleName)), _assetName(std::move(assetName)), _kind(kind) {}

void AssetBundleLoadAssetOperation::startRequest(const BundlePtr& bundle) {
    _request = engine().get<Storage>().loadAsync(bundle, _kind, _assetName);
}

AssetBundleLoadManifestOperation::AssetBundleLoadManifestOperation(std::string assetBundleName)
    : AssetBundleLoadAssetOperation(std::move(assetBundleName), std::string(BundleManifest::assetName),
                                    BundleManifest::kind) {}

bool AssetBundleLoadManifestOperation::Update() {
    if (AssetBundleLoadAssetOperation::Update()) return true;
    if (IsDone()) return false;
    // Asks the base class by name, because the override here only answers whether the manifest was
    // stored. The base Update has returned false and the operation is not done, so _request is
    // set.
    if (!AssetBundleLoadAssetOperation::isRequestDone()) return true;

    AssetBundleManager::setAssetBundleManifestObject(GetAsset<BundleManifest>());
    _stored = true;
    return false;
}

AssetBundleLoadLevelOperation::AssetBundleLoadLevelOperation(std::string assetBundleName, std::string levelName,
                                                             bool isAdditive)
    : AssetBundleLoadOperation(std::move(assetBundleName)), _levelName(std::move(levelName)), _isAdditive(isAdditive) {}

void AssetBundleLoadLevelOperation::startRequest(const BundlePtr& bundle) {
    AssetPtr<SceneTemplate> scene = bundle->load<SceneTemplate>(_levelName);
    // _request stays null here, and the error is what ends the operation.
    if (!scene) return fail("There is no scene named " + _levelName);
    _request = engine().world().loadScene(std::move(scene), _isAdditive);
}

bool AssetBundleLoadLevelOperation::isRequestDone() const {
    return _request && _request->isDone();
}

}  // namespace vesper::AssetBundles
