#pragma once

#include "assets/loading/AssetBundleLoadOperation.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace vesper::AssetBundles {

/// An open bundle, which is closed when nobody has asked for it any more.
struct LoadedAssetBundle {
    BundlePtr assetBundle;
    int referencedCount = 1;
};

/// Opens the bundles packed with the application, with their dependencies and in the active language variant, and
/// loads assets and scenes from them. `Initialize` makes the component that advances the asynchronous work.
class AssetBundleManager final : public Component {
public:
    enum class LogType { Info, Warning, Error };

    static std::shared_ptr<AssetBundleLoadManifestOperation> Initialize(const std::string& manifestAssetBundleName,
                                                                        bool isAsync);
    static std::shared_ptr<AssetBundleLoadManifestOperation> Initialize();
    /// Closes everything; assets in use stay usable. The variants and the base location are kept.
    static void Destroy();

    static void SetSourceAssetBundleDirectory(const std::string& relativePath);
    /// Storage opens bundles only from files, so this is a "file://" address.
    static void SetSourceAssetBundleURL(const std::string& absolutePath);
    /// The address in the built-in text "AssetBundleServerURL", which only a developer's content has.
    static std::optional<std::string> GetDevelopmentAssetBundleServer();
    static void SetDevelopmentAssetBundleServer();
    static const std::string& BaseDownloadingURL();
    static void setBaseDownloadingURL(std::string url);

    /// In order of preference.
    static const std::vector<std::string>& ActiveVariants();
    static void setActiveVariants(std::vector<std::string> variants);

    static bool hasManifest();
    static void setAssetBundleManifestObject(AssetPtr<BundleManifest> manifest);

    // A load that comes while the manifest is still on its way reads the manifest at once.

    static AssetPtr<> LoadAsset(const std::string& assetBundleName, const std::string& assetName,
                                std::string_view kind);
    static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(const std::string& assetBundleName,
                                                                         const std::string& assetName,
                                                                         std::string_view kind);
    /// False when the scene cannot be had.
    static bool LoadLevel(const std::string& assetBundleName, const std::string& levelName, bool isAdditive);
    static std::shared_ptr<AssetBundleLoadOperation> LoadLevelAsync(const std::string& assetBundleName,
                                                                    const std::string& levelName, bool isAdditive);

    /// Opens nothing.
    static bool ExistsAsset(const std::string& assetBundleName, const std::string& assetName);
    static void UnloadAssetBundle(const std::string& assetBundleName);

    /// Null until the bundle and its dependencies are open. `error` is set when one of them never will be.
    static const LoadedAssetBundle* GetLoadedAssetBundle(const std::string& assetBundleName, std::string& error);
    /// "locale" as "locale.ja", say. A bundle without variants keeps its name.
    static std::string RemapVariantName(const std::string& assetBundleName);

    /// Only errors are written.
    static void Log(LogType logType, std::string_view text);

private:
    void onUpdate() override;
};

namespace Utility {

enum class RuntimePlatform { Other, OSXPlayer, WindowsPlayer, IPhonePlayer, Android, WebGLPlayer };

/// The name of the manifest bundle; empty for a platform that has no bundles.
std::string GetPlatformName();
std::string GetPlatformForAssetBundles(RuntimePlatform platform);

}  // namespace Utility

}  // namespace vesper::AssetBundles
