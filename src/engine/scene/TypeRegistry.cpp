/*
 * Maps names and C++ types to the functions that make components and data assets, load assets and
 * answer messages. A lookup without a match gives null or false. Registering a class or loader
 * again keeps the first entry, while handlers may share a name.
 */
#include "engine/scene/TypeRegistry.h"

#include "engine/core/TypeName.h"
#include "engine/scene/Object.h"

namespace vesper {
namespace {

template <class Map, class Key>
auto makeFrom(const Map& factories, const Key& key) {
    const auto found = factories.find(key);
    return found != factories.end() ? found->second() : nullptr;
}

}  // namespace

void TypeRegistry::loader(std::string_view kind, Loader loader) {
    _loaders.emplace(kind, std::move(loader));
}

std::unique_ptr<Component> TypeRegistry::makeComponent(std::string_view name) const {
    return makeFrom(_componentsByName, name);
}

std::unique_ptr<Component> TypeRegistry::makeComponent(const std::type_info& type) const {
    return makeFrom(_componentsByType, std::type_index(type));
}

AssetPtr<DataAsset> TypeRegistry::makeDataAsset(std::string_view name) const {
    return makeFrom(_dataAssets, name);
}

const TypeRegistry::Loader* TypeRegistry::findLoader(std::string_view kind) const {
    const auto found = _loaders.find(kind);
    return found != _loaders.end() ? &found->second : nullptr;
}

bool TypeRegistry::callHandler(Object& object, std::string_view name, const std::string& argument) const {
    const auto [first, last] = _handlers.equal_range(name);
    bool handled = false;
    // The list holds `Ref`s, and each is tested again below, because a handler may destroy
    // components that come later.
    for (const Ref<Component>& component : object.getAll<Component>()) {
        for (auto handler = first; handler != last && component; ++handler) {
            if (!handler->second(*component, argument)) continue;
            handled = true;
            // One call per component is enough: if a base and a derived class both registered the
            // name, the handler registered first that accepts the component is used.
            break;
        }
    }
    return handled;
}

void TypeRegistry::addComponent(const std::type_info& type, ComponentFactory factory) {
    // Descriptions look a class up by name, copying by type, so both maps need it.
    _componentsByName.emplace(typeName(type), factory);
    _componentsByType.emplace(type, factory);
}

void TypeRegistry::addDataAsset(const std::type_info& type, DataAssetFactory factory) {
    _dataAssets.emplace(typeName(type), factory);
}

}  // namespace vesper
