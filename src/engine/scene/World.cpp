#include "engine/scene/World.h"

#include "engine/scene/Engine.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Template.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vesper {
namespace {

/// The allocator keeps what was freed for later, and the holes that a scene leaves in the heap would stay in the
/// game's memory while the next scene takes more.
void returnFreedMemory() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

}  // namespace

World::World() : _routines(std::make_unique<RoutineRunner>()) {}

World::~World() = default;

std::shared_ptr<SceneRequest> World::loadScene(AssetPtr<SceneTemplate> scene, bool additive) {
    if (!scene) throw std::invalid_argument("there is no scene to load");
    const auto request = std::make_shared<SceneRequest>();
    request->_scene = std::move(scene);
    request->_additive = additive;
    return _sceneRequests.emplace_back(request);
}

void World::swapScenes() {
    for (const auto& request : std::exchange(_sceneRequests, {})) {
        const AssetPtr<SceneTemplate> scene = std::exchange(request->_scene, nullptr);
        if (!request->_additive) {
            destroyRoots(false);
            destroyDoomed();
            // Nothing of the old scene is running now, so it is freed before the new one is made, not with it.
            freeGraveyard();
            returnFreedMemory();
            _sceneName = scene->name();
            engine().clock().setTargetFrameRate(std::nullopt);
        }
        scene->instantiate();
        request->_done = true;
    }
}

void World::start() {
    // By index, because a start hook may enable more components.
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i].get();
        if (component && component->_running && !std::exchange(component->_started, true)) {
            component->call(&Component::onStart);
        }
    }
    _starting.clear();
}

void World::update(Component::Hook hook) {
    for (std::size_t i = 0, count = _updating.size(); i < count; ++i) {
        if (Component* component = _updating[i]; component && component->_started) component->call(hook);
    }
}

void World::destroyDoomed() {
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) removeComponent(*component);
        }
        for (const Ref<Object>& object : std::exchange(_doomedObjects, {})) {
            if (object) object->destroyImmediately();
        }
    }
}

void World::freeGraveyard() {
    // A destructor may destroy more, as when it releases a task that cleans up after itself.
    while (!_graveyard.empty()) std::exchange(_graveyard, {}).clear();
}

void World::endFrame() {
    freeGraveyard();
    if (std::erase(_updating, nullptr) == 0) return;
    for (std::size_t slot = 0; slot < _updating.size(); ++slot) _updating[slot]->_updateSlot = slot;
}

void World::quit() {
    std::vector<Ref<Component>> components;
    for (const auto& root : _roots) root->collectComponents(components);
    for (const Ref<Component>& component : components) {
        if (component && component->_woken) component->call(&Component::onQuit);
    }
    // The scene goes before the services that it may still call.
    destroyRoots(false);
    while (!_roots.empty()) destroyRoots(true);
    _sceneRequests.clear();
    endFrame();
}

void World::enlist(Component& component) {
    component._updateSlot = _updating.size();
    _updating.push_back(&component);
    if (!component._started) _starting.emplace_back(&component);
}

void World::dismiss(Component& component) {
    _updating[std::exchange(component._updateSlot, Component::noSlot)] = nullptr;
}

void World::destroyRoots(bool persistentToo) {
    std::vector<Ref<Object>> leaving;
    for (const auto& root : _roots) {
        if (persistentToo || !root->_persistent) leaving.emplace_back(root.get());
    }
    for (auto root = leaving.rbegin(); root != leaving.rend(); ++root) {
        if (*root) (*root)->destroyImmediately();
    }
}

void World::removeComponent(Component& component) {
    component.finish();
    if (!component.alive()) return;
    component.expire();
    auto& owned = component.object()._components;
    const auto place =
        std::find_if(owned.begin(), owned.end(), [&](const auto& held) { return held.get() == &component; });
    _graveyard.push_back(std::move(*place));
    owned.erase(place);
}

}  // namespace vesper
