/*
 * Settles the settings before the engine runs and then opens the first scene. `completeSettings`
 * resolves the assets folder first, because the default news URL is built from it.
 * `openFirstScene` needs a running engine, and turns a scene that is missing or would not load
 * into one error that names the assets folder.
 */
#include "Launch.h"

#include "BuildSettings.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/storage/Storage.h"

#include <fmt/core.h>

#include <cctype>
#include <filesystem>

namespace vesper {
namespace {

namespace fs = std::filesystem;

constexpr const char* startUpScene = "Init";
constexpr const char* shippedNews = "/news/data/info/";

fs::path ownAssetsFolder() {
    const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = home / build::installedAssets;
    // The folder beside the executable wins. The installed one is taken only when it exists and
    // the other does not, so with neither present the result is still `home / "assets"`.
    return !fs::exists(home / "assets") && fs::exists(installed) ? installed : home / "assets";
}

std::string fileUrlOf(const std::string& path) {
    std::string url = "file://";
    for (const unsigned char c : path) {
        const bool isPlain = std::isalnum(c) || std::string_view("/-._~").find(c) != std::string_view::npos;
        url += isPlain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return url;
}

}  // namespace

Settings completeSettings(Settings settings) {
    settings.version = build::version;
    settings.assetsFolder =
        fs::absolute(settings.assetsFolder.empty() ? ownAssetsFolder() : fs::path(settings.assetsFolder));

    std::string& url = settings.newsUrl;
    if (url.empty()) url = fileUrlOf(settings.assetsFolder + shippedNews);
    if (!url.starts_with("http://") && !url.starts_with("https://") && !url.starts_with("file://")) {
        throw std::invalid_argument("--news-url must begin with http://, https:// or file://");
    }
    // File names are appended directly to this URL, so it has to end in a slash.
    if (!url.ends_with('/')) url += '/';
    return settings;
}

void openFirstScene(const std::string& name) {
    Storage& storage = engine().get<Storage>();
    const std::string wanted = name.empty() ? startUpScene : name;
    try {
        AssetPtr<SceneTemplate> scene = storage.find<SceneTemplate>(wanted);
        // A file that would not read has stopped the game already, with a message that says which.
        if (const std::optional<std::string> failure = engine().failure()) throw StorageError(*failure);
        if (!scene) throw StorageError("there is no scene " + wanted);
        engine().world().loadScene(std::move(scene));
    } catch (const StorageError& error) {
        // A failure the engine has recorded goes on unchanged; other storage errors gain the
        // folder's name.
        if (engine().failure()) throw;
        throw StorageError(fmt::format("The assets in {} are missing or damaged: {}", storage.root(), error.what()));
    }
}

}  // namespace vesper
