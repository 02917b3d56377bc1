/*
 * Registers the loaders that `Bundle::load` picks by an entry's kind. Templates and data assets
 * are built from JSON, with a context that resolves the assets they name, while text takes the
 * bytes as they are.
 */
#include "engine/EngineTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/storage/Bundle.h"

namespace vesper {
namespace {

template <class T>
AssetPtr<> loadTemplate(const AssetSource& source) {
    // The temporary context lives until the end of this full expression, so the builder can use it
    // throughout.
    return std::make_shared<T>(ObjectBuilder::build(source.json(), *source.context()));
}

/// Stored as `{type, fields}`.
AssetPtr<> loadData(const AssetSource& source) {
    const Json json = source.json();
    // The stored type name chooses the class; the fields are then read into the new object.
    const AssetPtr<DataAsset> asset = engine().types().makeDataAsset(json["type"].text());
    if (!asset) throw StorageError(source.path() + " is of an unknown class");
    fromJson(json["fields"], *asset, source.context().get());
    return asset;
}

AssetPtr<> loadText(const AssetSource& source) {
    const auto asset = std::make_shared<TextAsset>();
    asset->text = source.bytes();
    return asset;
}

}  // namespace

void registerStorageTypes(TypeRegistry& types) {
    types.loader(Template::kind, loadTemplate<Template>);
    types.loader(SceneTemplate::kind, loadTemplate<SceneTemplate>);
    types.loader(DataAsset::kind, loadData);
    types.loader(TextAsset::kind, loadText);
    // `Storage` loads the index of the bundles as a data asset, so its class must be known here
    // too.
    types.dataAssets<BundleManifest>();
}

}  // namespace vesper
