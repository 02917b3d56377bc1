#pragma once

#include "engine/core/Asset.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace vesper {

class AssetSource;

/// Everything that content can name: component classes, data-asset classes, handlers and kinds of asset.
/// Each folder has one function that registers its own. A class is known by its C++ name.
class TypeRegistry {
public:
    using Loader = std::function<AssetPtr<>(const AssetSource&)>;

    template <class... Components>
    void components() {
        (addComponent(typeid(Components),
                      []() -> std::unique_ptr<Component> { return std::make_unique<Components>(); }),
         ...);
    }

    template <class... Assets>
    void dataAssets() {
        (addDataAsset(typeid(Assets), []() -> AssetPtr<DataAsset> { return std::make_shared<Assets>(); }), ...);
    }

    /// Lets buttons and animation events call `method` by `name`, on a `T` or any class derived from it.
    /// The method takes nothing, or the message's argument as `const std::string&`.
    template <class T, class Result, class... Args>
    void handler(std::string name, Result (T::*method)(Args...)) {
        _handlers.emplace(std::move(name),
                          [method](Component& component, [[maybe_unused]] const std::string& argument) {
                              T* receiver = dynamic_cast<T*>(&component);
                              if (!receiver) return false;
                              if constexpr (sizeof...(Args) == 0) {
                                  (receiver->*method)();
                              } else {
                                  (receiver->*method)(argument);
                              }
                              return true;
                          });
    }

    /// Says how the stored bytes of a kind of asset become the asset. A loader throws when they are damaged.
    void loader(std::string_view kind, Loader loader);

    /// Null for a class that is not registered.
    std::unique_ptr<Component> makeComponent(std::string_view name) const;
    std::unique_ptr<Component> makeComponent(const std::type_info& type) const;
    AssetPtr<DataAsset> makeDataAsset(std::string_view name) const;
    const Loader* findLoader(std::string_view kind) const;

    bool hasHandler(std::string_view name) const { return _handlers.contains(name); }
    /// Calls the handler on each component of `object` that has it; false when none has.
    bool callHandler(Object& object, std::string_view name, const std::string& argument) const;

private:
    using ComponentFactory = std::unique_ptr<Component> (*)();
    using DataAssetFactory = AssetPtr<DataAsset> (*)();
    using Handler = std::function<bool(Component&, const std::string&)>;

    void addComponent(const std::type_info& type, ComponentFactory factory);
    void addDataAsset(const std::type_info& type, DataAssetFactory factory);

    std::map<std::string, ComponentFactory, std::less<>> _componentsByName;
    std::map<std::type_index, ComponentFactory> _componentsByType;
    std::map<std::string, DataAssetFactory, std::less<>> _dataAssets;
    std::multimap<std::string, Handler, std::less<>> _handlers;
    std::map<std::string, Loader, std::less<>> _loaders;
};

}  // namespace vesper
