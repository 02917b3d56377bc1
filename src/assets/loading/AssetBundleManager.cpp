/*
 * Opens bundles by name, counts their use and serves assets and scenes from them, either at once
 * or through operations. Loads go through loadAssetBundle, which needs the manifest, picks the
 * variant and opens the bundle with the dependencies listed for it. Fetches wait in OpenBundles
 * until onUpdate moves them to loaded or errors, and then updates the operations that look there.
 * GetLoadedAssetBundle decides whether a bundle can be used yet. Initialize comes first, as it
 * names the manifest bundle and adds the component that does the updating.
 */
#include "assets/loading/AssetBundleManager.h"

#include "app/util/CollectionExtensions.h"
#include "app/util/EnumUtil.h"
#include "app/util/StringExtension.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace vesper::AssetBundles {
namespace {

/// Everything that `Destroy` throws away. The maps are by bundle name.
struct OpenBundles {
    Ref<AssetBundleManager> instance;
    std::string manifestBundleName;
    AssetPtr<BundleManifest> manifest;
    std::map<std::string, LoadedAssetBundle> loaded;
    std::map<std::string, std::shared_ptr<BundleRequest>> fetches;
    // The first error for each bundle. It stays until Destroy, and GetLoadedAssetBundle refuses
    // the name until then.
    std::map<std::string, std::string> errors;
    // Keys and values are names after RemapVariantName, so they can be looked up in loaded as they
    // stand.
    std::map<std::string, std::vector<std::string>> dependencies;
    std::vector<std::shared_ptr<AssetBundleLoadOperation>> operations;
};

// Kept apart from OpenBundles so that Destroy does not reset it.
struct Source {
    std::string baseDownloadingUrl;
    std::vector<std::string> activeVariants;
};

OpenBundles& bundles() {
    return engine().get<OpenBundles>();
}

Source& source() {
    return engine().get<Source>();
}

std::string locationOf(const std::string& name) {
    return source().baseDownloadingUrl + name;
}

void onDownloadedAssetBundle(const std::string& name, BundlePtr bundle) {
    // The bundle may be open already when a synchronous load overtook its fetch. The fetch then
    // counts as one more use: the load opened it at 1 and this makes it 2. The newly fetched
    // pointer is dropped.
    const auto [entry, isNew] = bundles().loaded.try_emplace(name, LoadedAssetBundle{std::move(bundle)});
    if (!isNew) ++entry->second.referencedCount;
}

/// True when the bundle was already open or on its way.
bool loadAssetBundleInternal(const std::string& name, bool isAsync) {
    if (const auto open = bundles().loaded.find(name); open != bundles().loaded.end()) {
        ++open->second.referencedCount;
        return true;
    }
    Storage& storage = engine().get<Storage>();
    if (isAsync) {
        if (bundles().fetches.contains(name)) return true;
        bundles().fetches[name] = storage.openBundleAsync(locationOf(name));
        return false;
    }
    try {
        onDownloadedAssetBundle(name, storage.openBundle(locationOf(name)));
    } catch (const StorageError& error) {
        // The failure is only logged, not put in errors, so a later load can try again.
        logWarning("{0} is not a valid asset bundle. {1}", name, error.what());
    }
    return false;
}

void loadManifestNow() {
    const std::string& name = bundles().manifestBundleName;
    if (bundles().manifest || name.empty()) return;

    loadAssetBundleInternal(name, false);
    // Looks in loaded instead of using the result above, which is false both when the bundle was
    // just opened and when opening failed.
    if (const auto open = bundles().loaded.find(name); open != bundles().loaded.end()) {
        bundles().manifest = open->second.assetBundle->load<BundleManifest>(BundleManifest::assetName);
    }
}

/// Opens the active variant of a bundle, with its dependencies, and gives the variant's name.
std::string loadAssetBundle(const std::string& requestedName, bool isAsync) {
    loadManifestNow();
    if (!bundles().manifest) {
        constexpr const char* error =
            "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()";
        logError(error);
        // An operation started for this name finds the error in its first Update and ends, instead
        // of waiting for a bundle that nobody fetches.
        bundles().errors.try_emplace(requestedName, error);
        return requestedName;
    }

    const std::string name = AssetBundleManager::RemapVariantName(requestedName);
    // For a bundle already open or on its way the dependencies are left alone: their counts do not
    // rise with the bundle's.
    if (loadAssetBundleInternal(name, isAsync)) return name;

    std::vector<std::string> dependencies = bundles().manifest->dependenciesOf(name);
    // Dependencies of dependencies are not followed here; what dependenciesOf lists is all that is
    // opened.
    for (std::string& dependency : dependencies) {
        dependency = AssetBundleManager::RemapVariantName(dependency);
        loadAssetBundleInternal(dependency, isAsync);
    }
    bundles().dependencies[name] = std::move(dependencies);
    return name;
}

BundlePtr readyBundle(const std::string& name) {
    std::string error;
    const LoadedAssetBundle* loaded = AssetBundleManager::GetLoadedAssetBundle(name, error);
    return loaded ? loaded->assetBundle : nullptr;
}

void unloadAssetBundleInternal(const std::string& name) {
    // A bundle that is not ready keeps its count. Opened by two loads it stands at 2, so the first
    // call leaves 1 and the second closes it.
    if (readyBundle(name) && --bundles().loaded.at(name).referencedCount == 0) bundles().loaded.erase(name);
}

template <class Operation, class... Args>
std::shared_ptr<Operation> startOperation(const Args&... args) {
    const auto operation = std::make_shared<Operation>(args...);
    bundles().operations.push_back(operation);
    return operation;
}

void collectFetches() {
    std::erase_if(bundles().fetches, [](const auto& entry) {
        const auto& [name, fetch] = entry;
        if (!fetch->isDone()) return false;
        if (fetch->result()) {
            onDownloadedAssetBundle(name, fetch->result());
        } else {
            bundles().errors.try_emplace(name, fmt::format("Failed downloading bundle {0} from {1}: {2}", name,
                                                           locationOf(name), fetch->error()));
        }
        return true;
    });
}

}  // namespace

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::Initialize(
    const std::string& manifestAssetBundleName, bool isAsync) {
    const Ref<Object> object = Object::create("AssetBundleManager");
    object->keepAcrossScenes();
    bundles().instance = object->add<AssetBundleManager>();
    // Set before the loads below, because loadManifestNow reads it.
    bundles().manifestBundleName = manifestAssetBundleName;

    if (isAsync) {
        // Goes past loadAssetBundle, which would need the manifest that this bundle contains.
        loadAssetBundleInternal(manifestAssetBundleName, true);
    } else {
        loadManifestNow();
    }
    return startOperation<AssetBundleLoadManifestOperation>(manifestAssetBundleName);
}

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::Initialize() {
    return Initialize(Utility::GetPlatformName(), true);
}

void AssetBundleManager::Destroy() {
    // Empties the state first, so that code run by the teardown finds no bundles. The old bundles
    // are let go when closing goes out of scope, after the operations waiting for them have been
    // abandoned.
    const OpenBundles closing = std::exchange(bundles(), {});
    if (closing.instance) closing.instance->object().destroy();
    for (const auto& operation : closing.operations) operation->abandon();
}

void AssetBundleManager::SetSourceAssetBundleDirectory(const std::string& relativePath) {
    // locationOf puts the bundle name straight after this, so relativePath has to end in a slash.
    setBaseDownloadingURL("file://" + engine().get<Storage>().root() + relativePath);
}

void AssetBundleManager::SetSourceAssetBundleURL(const std::string& absolutePath) {
    // Takes absolutePath with its closing slash: "base/" on Android becomes "base/Android/".
    setBaseDownloadingURL(absolutePath + Utility::GetPlatformName() + "/");
}

std::optional<std::string> AssetBundleManager::GetDevelopmentAssetBundleServer() {
    const auto file = engine().get<Storage>().builtIn().load<TextAsset>("AssetBundleServerURL");
    const std::string url = file ? StringExtension::Trim(file->text) : "";
    return url.empty() ? std::nullopt : std::optional(url);
}

void AssetBundleManager::SetDevelopmentAssetBundleServer() {
    const std::optional<std::string> url = GetDevelopmentAssetBundleServer();
    if (!url) return logError("Development Server URL could not be found.");
    SetSourceAssetBundleURL(*url);
}

const std::string& AssetBundleManager::BaseDownloadingURL() {
    return source().baseDownloadingUrl;
}

void AssetBundleManager::setBaseDownloadingURL(std::string url) {
    source().baseDownloadingUrl = std::move(url);
}

const std::vector<std::string>& AssetBundleManager::ActiveVariants() {
    return source().activeVariants;
}

void AssetBundleManager::setActiveVariants(std::vector<std::string> variants) {
    source().activeVariants = std::move(variants);
}

bool AssetBundleManager::hasManifest() {
    return bundles().manifest != nullptr;
}

void AssetBundleManager::setAssetBundleManifestObject(AssetPtr<BundleManifest> manifest) {
    bundles().manifest = std::move(manifest);
}

AssetPtr<> AssetBundleManager::LoadAsset(const std::string& assetBundleName, const std::string& assetName,
                                         std::string_view kind) {
    // Adds a use each time the bundle is opened or found open, which only UnloadAssetBundle or
    // Destroy gives back.
    const BundlePtr bundle = readyBundle(loadAssetBundle(assetBundleName, false));
    return bundle ? bundle->load(kind, assetName) : nullptr;
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetAsync(const std::string& assetBundleName,
                                                                                  const std::string& assetName,
                                                                                  std::string_view kind) {
    return startOperation<AssetBundleLoadAssetOperation>(loadAssetBundle(assetBundleName, true), assetName, kind);
}

bool AssetBundleManager::LoadLevel(const std::string& assetBundleName, const std::string& levelName, bool isAdditive) {
    const auto scene =
        std::dynamic_pointer_cast<SceneTemplate>(LoadAsset(assetBundleName, levelName, SceneTemplate::kind));
    if (scene) engine().world().loadScene(scene, isAdditive);
    return scene != nullptr;
}

std::shared_ptr<AssetBundleLoadOperation> AssetBundleManager::LoadLevelAsync(const std::string& assetBundleName,
                                                                             const std::string& levelName,
                                                                             bool isAdditive) {
    return startOperation<AssetBundleLoadLevelOperation>(loadAssetBundle(assetBundleName, true), levelName, isAdditive);
}

bool AssetBundleManager::ExistsAsset(const std::string& assetBundleName, const std::string& assetName) {
    // A bundle that is still on its way also gives false, even if it has the asset.
    const BundlePtr bundle = readyBundle(RemapVariantName(assetBundleName));
    return bundle && bundle->contains(Asset::kind, assetName);
}

// Takes the name after the choice of variant, such as "locale.ja", because it is not remapped
// here.
void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName) {
    // The bundle goes before its dependencies: readyBundle asks for those too, so with one of them
    // closed this call would leave the count as it was.
    unloadAssetBundleInternal(assetBundleName);
    // extract forgets the list, so a second unload does not take the dependencies' counts down
    // again.
    if (const auto dependencies = bundles().dependencies.extract(assetBundleName)) {
        for (const std::string& dependency : dependencies.mapped()) unloadAssetBundleInternal(dependency);
    }
}

const LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(const std::string& assetBundleName,
                                                                  std::string& error) {
    std::vector<std::string> needed = DictionaryExtension::getOrDefault(bundles().dependencies, assetBundleName);
    needed.insert(needed.begin(), assetBundleName);

    bool allOpen = true;
    for (const std::string& name : needed) {
        error = DictionaryExtension::getOrDefault(bundles().errors, name);
        // One failure is enough to give up, even while other bundles are still on their way. A
        // null result with an empty error means keep waiting.
        if (!error.empty()) return nullptr;
        allOpen = allOpen && bundles().loaded.contains(name);
    }
    // The pointer leads into the map, so it holds only until the bundle is closed or Destroy runs.
    return allOpen ? &bundles().loaded.at(assetBundleName) : nullptr;
}

std::string AssetBundleManager::RemapVariantName(const std::string& assetBundleName) {
    if (!bundles().manifest) return assetBundleName;

    // Cuts at the first dot, so "locale" and "locale.en" both look for names starting with
    // "locale." and an explicit variant can be replaced by the active one.
    const std::string prefix = assetBundleName.substr(0, assetBundleName.find('.')) + ".";
    const std::vector<std::string> candidates = ArrayExtension::findAll(
        bundles().manifest->bundlesWithVariant(), [&](const std::string& name) { return name.starts_with(prefix); });
    if (candidates.empty()) return assetBundleName;

    // The order of the active variants decides, not the manifest's: with "ja" before "en" and both
    // on offer, the result is "locale.ja".
    for (const std::string& variant : ActiveVariants()) {
        if (ArrayExtension::contains(candidates, prefix + variant)) return prefix + variant;
    }
    logWarning("Ambigious asset bundle variant chosen because there was no matching active variant: {}",
               candidates.front());
    return candidates.front();
}

void AssetBundleManager::Log(LogType logType, std::string_view text) {
    if (logType == LogType::Error) logError("[AssetBundleManager] {}", text);
}

void AssetBundleManager::onUpdate() {
    // A second Initialize does not remove the earlier component. Only the latest may advance the
    // work, or it would be done twice a frame.
    if (bundles().instance.get() != this) return;
    // Fetches come first, so that operations see a bundle in the same frame in which it is
    // collected.
    collectFetches();
    // An Update must not start another operation, since the list is being walked.
    std::erase_if(bundles().operations, [](const auto& operation) { return !operation->Update(); });
}

std::string Utility::GetPlatformName() {
    // An unknown platform name becomes Other, and so an empty string.
    return GetPlatformForAssetBundles(
        EnumUtil<RuntimePlatform>::parse(platform().device().platformName(), RuntimePlatform::Other));
}

std::string Utility::GetPlatformForAssetBundles(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::OSXPlayer: return "OSX";
        case RuntimePlatform::WindowsPlayer: return "Windows";
        case RuntimePlatform::IPhonePlayer: return "iOS";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::WebGLPlayer: return "WebGL";
        default: return {};
    }
}

}  // namespace vesper::AssetBundles
