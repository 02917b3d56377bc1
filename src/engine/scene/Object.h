#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vesper {

/// A node of the scene tree. Its parent (or the world) owns it, and it owns its components; everyone else
/// holds a `Ref`. Searches skip whatever awaits destruction.
class Object final : public Tracked {
public:
    /// A new, active object, last under `parent` or at the root of the scene.
    static Ref<Object> create(std::string name, Ref<Object> parent = nullptr);

    /// An object outside any scene, which never wakes: the body of a template.
    explicit Object(std::string name) : _name(std::move(name)) {}
    ~Object() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string path() const;

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    bool activeSelf() const { return _active; }
    /// True when this object and all its ancestors are active, in a scene.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void setActive(bool active);

    /// Null for a root.
    Object* parent() const { return _parent; }
    /// Moves the object to the end of `parent`'s children, or to the root. Its local placement is kept.
    void setParent(Ref<Object> parent);
    /// True for the object itself, too.
    bool isInside(const Object& ancestor) const;

    /// The children in drawing order, those that await destruction included. Do not change the tree while
    /// walking this list; `childRefs` is the safe form.
    const std::vector<std::unique_ptr<Object>>& children() const { return _children; }
    /// The children that do not await destruction.
    std::vector<Ref<Object>> childRefs() const;
    std::size_t siblingIndex() const;
    /// An index past the end means last.
    void setSiblingIndex(std::size_t index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(static_cast<std::size_t>(-1)); }

    /// The shallowest descendant of that name. "List/Title" is a "Title" anywhere inside a "List".
    Object* find(std::string_view names) const;
    /// As templates name objects: "." is this object and ".." its parent; any other name is looked for
    /// inside this object, then inside its parent, and so on up to the root.
    Object* findNearest(std::string_view names);

    /// Makes a component, which wakes before this returns if the object is active.
    template <class T>
    Ref<T> add() {
        auto component = std::make_unique<T>();
        const Ref<T> result = component.get();
        attach(std::move(component));
        return result;
    }
    template <class T>
    Ref<T> getOrAdd() {
        Ref<T> existing = get<T>();
        return existing ? existing : add<T>();
    }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    Ref<T> get() const {
        for (const auto& component : _components) {
            if (!component->_doomed && dynamic_cast<T*>(component.get())) return Ref(component.get()).as<T>();
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> getAll() const {
        std::vector<Ref<T>> found;
        for (const auto& component : _components) {
            if (component->_doomed) continue;
            if (Ref<T> match = Ref(component.get()).as<T>()) found.push_back(std::move(match));
        }
        return found;
    }
    /// The nearest `T` on this object or above it.
    template <class T>
    Ref<T> getInParent() const {
        Ref<T> own = get<T>();
        return own || !_parent ? own : _parent->getInParent<T>();
    }
    /// Every `T` on this object or below it, depth first.
    template <class T>
    std::vector<Ref<T>> getAllInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found = getAll<T>();
        for (const auto& child : _children) {
            if (child->_doomed || !(child->_active || includeInactive)) continue;
            for (Ref<T>& match : child->getAllInChildren<T>(includeInactive)) found.push_back(std::move(match));
        }
        return found;
    }
    template <class T>
    Ref<T> getInChildren(bool includeInactive = false) const {
        const std::vector<Ref<T>> found = getAllInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    /// Destroys the object and everything in it when the frame ends. Asking again is harmless.
    void destroy();
    void destroyImmediately();
    /// True when it, or an ancestor, will be destroyed at the end of this frame.
    bool awaitsDestruction() const { return _doomed || (_parent && _parent->awaitsDestruction()); }

    /// Lets the root above this object survive scene loads.
    void keepAcrossScenes();

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class Transform;
    friend class World;

    void attach(std::unique_ptr<Component> component);
    /// Adds a child without any hook running, for trees that are being built.
    Object& append(std::unique_ptr<Object> child);
    std::vector<std::unique_ptr<Object>>& siblings() const;
    std::unique_ptr<Object> detach();
    void enter(std::unique_ptr<Object> self, Object* parent);

    void refreshActivity();
    void propagateActivity(bool parentActive, std::vector<Ref<Component>>& affected);
    void collectComponents(std::vector<Ref<Component>>& components) const;
    void notify(Component::Hook hook);
    void expireTree();

    std::string _name;
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Transform _transform{*this};
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _isSceneRoot = false;
    bool _persistent = false;
    bool _doomed = false;
    bool _dying = false;
};

}  // namespace vesper
