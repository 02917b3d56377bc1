/*
 * Keeps the tree of scene objects and tells components when their place or activity in it changes.
 * Each object is owned by its parent's child list or by the world's roots, and moves between them
 * through `detach` and `enter`. Activity is computed for a whole subtree before the hooks run.
 * Since hooks may change the tree, components are gathered as `Ref`s and tested again before use.
 * Destruction runs the hooks first, then expires the tree and hands it to the world's graveyard.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Engine.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace vesper {

Ref<Object> Object::create(std::string name, Ref<Object> parent) {
    auto object = std::make_unique<Object>(std::move(name));
    // Taken before ownership moves into the tree, where hooks run by `enter` may already destroy
    // the object.
    const Ref<Object> result = object.get();
    result->enter(std::move(object), parent.get());
    return result;
}

Object::~Object() = default;

std::string Object::path() const {
    return _parent ? _parent->path() + "/" + _name : _name;
}

void Object::setActive(bool active) {
    if (std::exchange(_active, active) == active) return;
    refreshActivity();
    if (_parent) _parent->notify(&Component::onChildrenChanged);
}

void Object::setParent(Ref<Object> parent) {
    if (_dying || parent.get() == _parent) return;
    // `isInside` also counts the object itself, so making it its own parent throws as well.
    if (parent && parent->isInside(*this)) throw std::logic_error("an object cannot be moved into itself");
    std::vector<Ref<Component>> moved;
    collectComponents(moved);
    // No hook runs between leaving and entering, when the object is in no tree.
    Object* const former = _parent;
    enter(detach(), parent.get());
    if (former) former->notify(&Component::onChildrenChanged);
    for (const Ref<Component>& component : moved) {
        // Tested after the move, so components that the new place has disabled are not told.
        if (component && component->_running) component->call(&Component::onParentChanged);
    }
}

bool Object::isInside(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->isInside(ancestor));
}

std::vector<Ref<Object>> Object::childRefs() const {
    std::vector<Ref<Object>> refs;
    for (const auto& child : _children) {
        if (!child->_doomed) refs.emplace_back(child.get());
    }
    return refs;
}

std::size_t Object::siblingIndex() const {
    const auto& all = siblings();
    return std::find_if(all.begin(), all.end(), [this](const auto& other) { return other.get() == this; }) -
           all.begin();
}

void Object::setSiblingIndex(std::size_t index) {
    if (!alive()) return;
    // The list contains this object, so it is not empty and `size() - 1` cannot wrap around.
    auto& all = siblings();
    const auto from = all.begin() + static_cast<std::ptrdiff_t>(siblingIndex());
    const auto to = all.begin() + static_cast<std::ptrdiff_t>(std::min(index, all.size() - 1));
    if (from == to) return;
    if (from < to) {
        // Moving A to index 2 in A B C D gives B C A D. The other branch moves D to index 1 and
        // gives A D B C.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    if (_parent) _parent->notify(&Component::onChildrenChanged);
}

// Searches breadth first, so the shallowest match wins, and each name may lie at any depth below
// the one before. For "a/b", an "a" without a "b" below it does not end the search. Doomed objects
// are skipped with their whole subtree.
Object* Object::find(std::string_view names) const {
    const std::size_t slash = names.find('/');
    const std::string_view first = names.substr(0, slash);
    std::vector<const Object*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->_children) {
            if (child->_doomed) continue;
            queue.push_back(child.get());
            if (child->_name != first) continue;
            if (slash == std::string_view::npos) return child.get();
            if (Object* found = child->find(names.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

Object* Object::findNearest(std::string_view names) {
    if (names == ".") return this;
    if (names == "..") return _parent;
    // Each "../" moves the start one parent up, and the rest of the path is then searched from
    // there.
    if (names.starts_with("../")) return _parent ? _parent->findNearest(names.substr(3)) : nullptr;
    if (Object* found = find(names)) return found;
    // Copies of one template share a name, and each must find itself rather than the first of them.
    if (names == _name) return this;
    return _parent ? _parent->findNearest(names) : nullptr;
}

void Object::destroy() {
    // Only the first call queues the object, and the world destroys it later in the frame step;
    // until then `find` and `childRefs` pass over it.
    if (!std::exchange(_doomed, true)) engine().world()._doomedObjects.emplace_back(this);
}

void Object::destroyImmediately() {
    // `_dying` makes `propagateActivity` treat the object as inactive, so the refresh below
    // disables the subtree. It also turns away nested calls and `setParent`.
    if (std::exchange(_dying, true) || !alive()) return;
    _doomed = true;
    refreshActivity();

    // The whole tree is still there while its destruction hooks run. What they move out of it lives on, and what
    // they move into it ends in the next pass.
    std::vector<Ref<Component>> unfinished;
    do {
        unfinished.clear();
        collectComponents(unfinished);
        std::erase_if(unfinished, [](const Ref<Component>& component) { return !component || component->_finished; });
        for (const Ref<Component>& component : unfinished) {
            // An earlier hook in this pass may have destroyed the component or moved its object
            // out of the tree.
            if (component && component->object().isInside(*this)) component->finish();
        }
    } while (!unfinished.empty());
    // A hook may have destroyed an ancestor, and this object with it.
    if (!alive()) return;
    expireTree();
    Object* const former = _parent;
    // The tree is handed over instead of freed here, because one of its own hooks may be what
    // called this method.
    engine().world()._graveyard.push_back(detach());
    if (former) former->notify(&Component::onChildrenChanged);
}

void Object::keepAcrossScenes() {
    // Only the root carries the mark, so a call on a child keeps the whole tree it belongs to.
    if (_parent) return _parent->keepAcrossScenes();
    _persistent = true;
}

void Object::attach(std::unique_ptr<Component> component) {
    component->_object = this;
    // The object pointer is set and the component stored before this, so its wake hook can already
    // use both.
    _components.emplace_back(std::move(component))->reconcile();
}

// Only links the child: unlike `enter`, it refreshes no activity and runs no hooks.
Object& Object::append(std::unique_ptr<Object> child) {
    child->_parent = this;
    return *_children.emplace_back(std::move(child));
}

std::vector<std::unique_ptr<Object>>& Object::siblings() const {
    return _parent ? _parent->_children : engine().world()._roots;
}

// `_activeInHierarchy` is left as it was, so `enter` compares with the former place, and a move
// between two active parents disables nothing.
std::unique_ptr<Object> Object::detach() {
    auto& all = siblings();
    const auto place = all.begin() + static_cast<std::ptrdiff_t>(siblingIndex());
    std::unique_ptr<Object> self = std::move(*place);
    all.erase(place);
    _isSceneRoot = false;
    _parent = nullptr;
    return self;
}

void Object::enter(std::unique_ptr<Object> self, Object* parent) {
    // Set before `siblings()` is called, which chooses the list by the parent.
    _parent = parent;
    _isSceneRoot = parent == nullptr;
    siblings().push_back(std::move(self));
    _transform.afterRead();
    refreshActivity();
    if (parent) parent->notify(&Component::onChildrenChanged);
}

void Object::refreshActivity() {
    // All flags change before the first hook runs, so that hooks see a consistent tree.
    std::vector<Ref<Component>> affected;
    // Without a parent, an object counts as active only when it is marked as a scene root.
    propagateActivity(_parent ? _parent->_activeInHierarchy : _isSceneRoot, affected);
    for (const Ref<Component>& component : affected) {
        if (component) component->reconcile();
    }
}

// Children come before their parent: whatever a component was given in its template has woken before it does.
void Object::propagateActivity(bool parentActive, std::vector<Ref<Component>>& affected) {
    const bool active = parentActive && _active && !_dying;
    // If this flag stays the same, nothing changes for the descendants either, so the subtree is
    // skipped.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (const auto& child : _children) child->propagateActivity(active, affected);
    for (const auto& component : _components) affected.emplace_back(component.get());
}

void Object::collectComponents(std::vector<Ref<Component>>& components) const {
    for (const auto& component : _components) components.emplace_back(component.get());
    for (const auto& child : _children) child->collectComponents(components);
}

void Object::notify(Component::Hook hook) {
    // By index, because a hook may add components.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->_running) _components[i]->call(hook);
    }
}

void Object::expireTree() {
    // With both flags set on every object of the tree, later calls to destroy or move one of them
    // do nothing.
    _doomed = _dying = true;
    expire();
    for (const auto& component : _components) component->expire();
    for (const auto& child : _children) child->expireTree();
}

}  // namespace vesper
