#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Object.h"

namespace vesper {

/// Copies `original` with everything in it to the end of `parent`'s children, or to the root of the scene.
/// References inside the original point into the copy, which wakes before this returns.
Ref<Object> instantiate(const Object& original, Ref<Object> parent = nullptr);

/// Copies the object of `original` and gives the matching component of the copy.
template <std::derived_from<Component> T>
Ref<T> instantiate(const T& original, Ref<Object> parent = nullptr) {
    const Ref<Object> copy = instantiate(original.object(), std::move(parent));
    return copy ? copy->get<T>() : nullptr;
}

/// An authored tree of objects that never wakes, from which copies are made.
class Template : public Asset {
public:
    static constexpr std::string_view kind = "template";

    explicit Template(std::unique_ptr<Object> root) : _root(std::move(root)) {}

    const Object& root() const { return *_root; }
    Ref<Object> instantiate(Ref<Object> parent = nullptr) const {
        return vesper::instantiate(*_root, std::move(parent));
    }

private:
    std::unique_ptr<Object> _root;
};

/// The template of a whole scene; see `World::loadScene`.
class SceneTemplate final : public Template {
public:
    static constexpr std::string_view kind = "scene";

    using Template::Template;
};

/// A template whose root has a `T`, or none. As a stored field it is the template's name.
template <class T>
class TemplateOf {
public:
    TemplateOf() = default;
    /// Empty when the root of `source` has no `T`.
    explicit TemplateOf(AssetPtr<Template> source) {
        if (source && source->root().get<T>()) _template = std::move(source);
    }
    template <class U>
        requires std::derived_from<U, T>
    TemplateOf(const TemplateOf<U>& other) : _template(other.asset()) {}

    explicit operator bool() const { return _template != nullptr; }
    const AssetPtr<Template>& asset() const { return _template; }

    /// The template's own component, to read authored values from. Throws when there is no template.
    const T* operator->() const { return (_template ? _template->root().get<T>() : nullptr).operator->(); }

    /// Null when there is no template.
    Ref<T> instantiate(Ref<Object> parent = nullptr) const {
        const Ref<Object> copy = _template ? _template->instantiate(std::move(parent)) : nullptr;
        return copy ? copy->get<T>() : nullptr;
    }

    void visit(Fields& f) {
        f.value(_template);
        if (!f.reading() || !_template || _template->root().get<T>()) return;
        f.refuse("the root of " + _template->name() + " has no " + typeName<T>());
        _template = nullptr;
    }

private:
    AssetPtr<Template> _template;
};

}  // namespace vesper
