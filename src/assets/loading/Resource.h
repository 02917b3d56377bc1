#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Template.h"

namespace vesper {

/// What loading a `T` gives: the asset, or for a component the template whose root has one. Either may be empty.
template <class T>
using Resource = std::conditional_t<std::derived_from<T, Asset>, AssetPtr<T>, TemplateOf<T>>;

template <class T>
Resource<T> toResource(const AssetPtr<>& asset) {
    if constexpr (std::derived_from<T, Asset>) {
        return std::dynamic_pointer_cast<T>(asset);
    } else {
        return TemplateOf<T>(std::dynamic_pointer_cast<Template>(asset));
    }
}

/// The `T` of a load, for the code that is not a template.
struct ResourceType {
    template <class T>
    static ResourceType of() {
        using Stored = std::conditional_t<std::derived_from<T, Asset>, T, Template>;
        return {Stored::kind, &typeid(T),
                [](const AssetPtr<>& asset) { return static_cast<bool>(toResource<T>(asset)); }};
    }

    std::string_view kind;
    const std::type_info* type;
    bool (*accepts)(const AssetPtr<>& asset);
};

/// An asynchronous load. It always ends, with no resource when it failed or was dropped.
struct ResourceRequest final : Waitable {
    bool keepWaiting() override { return !isDone; }

    bool isDone = false;
    AssetPtr<> resource;
};

/// The handle of an asynchronous load, which a routine waits for by yielding it. The default handle is no load.
class ResourceResult {
public:
    ResourceResult() = default;
    explicit ResourceResult(std::shared_ptr<ResourceRequest> request) : _request(std::move(request)) {}

    explicit operator bool() const { return _request != nullptr; }
    bool isLoaded() const { return !_request || _request->isDone; }
    operator Yield() const { return std::shared_ptr<Waitable>(_request); }

protected:
    AssetPtr<> asset() const { return _request ? _request->resource : nullptr; }

private:
    std::shared_ptr<ResourceRequest> _request;
};

template <class T>
class ResourceResultOf : public ResourceResult {
public:
    ResourceResultOf() = default;
    explicit ResourceResultOf(ResourceResult result) : ResourceResult(std::move(result)) {}

    /// Empty until loaded, and when the load failed.
    Resource<T> resource() const { return toResource<T>(asset()); }
};

}  // namespace vesper
