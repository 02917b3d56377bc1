/*
 * Keeps one group of addresses for each enum of keys and turns a key into the text that the
 * resource manager loads. The built-in groups are made together on first use, some from the names
 * of the enum's values and some from the tables, and `addGroup` can add or replace one afterwards.
 * An `Address` looks its key up once, in its constructor, so a group replaced later does not
 * change it. Loads marked temporary leave their address in a shared set, from which the unloading
 * functions take it again.
 */
#include "assets/R.h"

#include "app/util/EnumUtil.h"
#include "app/util/StringExtension.h"
#include "assets/ResourceGroup.h"
#include "assets/ResourceTables.h"
#include "assets/UnitedPath.h"
#include "assets/loading/ResourceManager.h"
#include "assets/locale/I18N.h"
#include "engine/core/Log.h"

#include <set>
#include <typeindex>

namespace vesper::R {
namespace {

constexpr const char* commonsRoot = "Assets/AssetBundles/Commons/";
constexpr const char* masterDataRoot = "Data/MasterData/";
constexpr const char* referenceRoot = "commons:References/";
constexpr const char* prefabRoot = "Prefabs/";
constexpr const char* dialogRoot = "commons:";
constexpr const char* cutInRoot = "commons:Prefabs/UIs/CutIns/";
constexpr const char* effectRoot = "commons:Effects/prefabs/";
constexpr const char* bgmRoot = "Sounds/BGM/";
constexpr const char* seRoot = "Sounds/SE/";
constexpr const char* tarotSpriteRoot = "commons:";
constexpr const char* enemySpriteRoot = "commons:";

using Groups = std::map<std::type_index, Group>;

std::string_view fileOf(auto key) {
    return enumName(key);
}

/// The texts are a bundle of their own, with an asset for each category.
std::string_view fileOf(MasterData key) {
    return key == MasterData::Locale ? "locale:" : enumName(key);
}

template <class Key>
Groups::value_type namedGroup(const char* root) {
    Group group(root);
    for (const Key key : EnumUtil<Key>::getValues()) group.Add(static_cast<int>(key), fileOf(key));
    return {typeid(Key), std::move(group)};
}

// `typeid(Row::key)` takes the enum from the row type, so `FileRow` and `EffectRow` both fit. A
// key without a row gets no address, and a second row for a key makes `Group::Add` throw.
template <class Row>
Groups::value_type listedGroup(const char* root, std::span<const Row> rows) {
    Group group(root);
    for (const Row& row : rows) group.Add(static_cast<int>(row.key), row.file);
    return {typeid(Row::key), std::move(group)};
}

Groups& groups() {
    // Made on the first call and shared from then on. An exception while it is being made leaves
    // it unmade, and the next call tries again.
    static Groups all = {
        namedGroup<MasterData>(masterDataRoot),
        listedGroup(referenceRoot, referenceFiles),
        namedGroup<Prefab>(prefabRoot),
        namedGroup<Dialog>(dialogRoot),
        listedGroup(cutInRoot, cutInFiles),
        listedGroup(effectRoot, effectRows),
        namedGroup<BGM>(bgmRoot),
        listedGroup(seRoot, soundFiles),
    };
    return all;
}

const Group* findGroup(const std::type_info& keyType) {
    const auto found = groups().find(keyType);
    return found != groups().end() ? &found->second : nullptr;
}

std::string spritePath(std::string_view folder, std::string_view name) {
    return fmt::format("{}Sprites/{}/{}.png", applyAssetBundleRoot(AssetBundle::commons), folder, name);
}

struct TemporaryResources {
    // A set, so an address loaded twice is listed once and unloaded by one call.
    std::set<std::string> addresses;
};

std::set<std::string>& tempResources() {
    return engine().get<TemporaryResources>().addresses;
}

}  // namespace

std::string getAssetBundleRoot(std::string_view name) {
    return name == AssetBundle::commons ? commonsRoot : "";
}

std::string applyAssetBundleRoot(std::string_view name) {
    return std::string(name) + UnitedPath::separator + getAssetBundleRoot(name);
}

std::string getVariant() {
    return StringExtension::ToLowerInvariant(I18N::toLanguageCode(I18N::applicationLanguage()));
}

std::string applyVariant(std::string_view name) {
    return std::string(name) + "." + getVariant();
}

void addGroup(const std::type_info& keyType, const Group& group) {
    // Replaces the whole group: a key that only the old one had loses its address.
    groups().insert_or_assign(keyType, group);
}

std::optional<std::string> getPath(const std::type_info& keyType, int key) {
    const Group* group = findGroup(keyType);
    return group ? (*group)[key] : std::nullopt;
}

std::string getDefaultRoot(const std::type_info& keyType, bool hasExtension) {
    const Group* group = findGroup(keyType);
    return group ? group->getDefaultRoot(hasExtension) : "";
}

std::string getBackgroundSpritePath(std::string_view name) {
    return spritePath("Background", name);
}

std::string getEndingSpritePath(std::string_view name) {
    return spritePath("Ending", name);
}

std::string getTarotSpritePath(std::string_view path) {
    return tarotSpriteRoot + std::string(path);
}

std::string getEnemySpritePath(std::string_view path) {
    return enemySpriteRoot + std::string(path);
}

Address::Address(const std::type_info& keyType, int key, std::string_view keyName) : _path(getPath(keyType, key)) {
    if (!_path) logWarning("path is null: {0}.{1}", typeName(keyType), keyName);
}

AssetPtr<> load(const Address& address, ResourceType type, bool caching, bool temporary) {
    const Ref<ResourceManager> manager = ResourceManager::instance();
    if (!manager || !address.path()) return nullptr;

    AssetPtr<> asset = manager->load(*address.path(), type, caching);
    // Listed only once the asset has loaded, so a failed load leaves nothing to unload.
    if (asset && temporary) tempResources().insert(*address.path());
    return asset;
}

ResourceResult loadAsync(const Address& address, ResourceType type, bool caching, bool temporary) {
    const Ref<ResourceManager> manager = ResourceManager::instance();
    if (!manager || !address.path()) return {};

    // Listed before the outcome is known, so unlike in `load` the address stays even if loading
    // fails.
    if (temporary) tempResources().insert(*address.path());
    return manager->loadAsync(*address.path(), type, caching);
}

void unloadTemporaryResource(const std::string& address) {
    const Ref<ResourceManager> manager = ResourceManager::rawInstance();
    // The address is struck from the list even when there is no manager. It is read again after
    // the erase, so it must not refer to the set's own element.
    if (tempResources().erase(address) > 0 && manager) manager->unload(address);
}

void unloadTemporaryResources() {
    // Walks a copy, since each call erases from the set itself, which would invalidate the
    // iterator and the text passed in.
    for (const std::string& address : std::set(tempResources())) unloadTemporaryResource(address);
}

}  // namespace vesper::R
