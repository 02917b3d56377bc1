/*
 * Runs a single load as a routine, from a bundle when the address has a group and from the
 * built-in storage otherwise, then frees the loader and hands the asset to the callback.
 */
#include "assets/loading/ResourceLoader.h"

#include "assets/loading/AssetBundleManager.h"
#include "engine/storage/Storage.h"

namespace vesper {

bool ResourceLoader::request(UnitedPath address, std::string_view kind, Callback callback) {
    if (!isDone()) return false;
    _isDone = false;
    _load = startRoutine(waitForLoad(std::move(address), kind, std::move(callback)));
    return true;
}

Routine ResourceLoader::waitForLoad(UnitedPath address, std::string_view kind, Callback callback) {
    AssetPtr<> asset;
    if (address.group()) {
        const auto operation = AssetBundles::AssetBundleManager::LoadAssetAsync(*address.group(), address.path(), kind);
        co_yield nextFrame;
        co_yield operation;
        asset = operation->GetAsset();
    } else {
        const auto load = engine().get<Storage>().loadBuiltInAsync(kind, address.path());
        co_yield load;
        asset = load->result();
    }
    // Set before the callback, which may ask for the next load at once: ResourceManager does so
    // from there, and request() would refuse it.
    _isDone = true;
    callback(std::move(asset));
}

}  // namespace vesper
