#pragma once

#include "engine/core/Asset.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace vesper {

class RoutineRunner;
class SceneTemplate;

/// A scene load, which is done once the new scene has woken.
class SceneRequest final : public Waitable {
public:
    bool isDone() const { return _done; }
    bool keepWaiting() override { return !_done; }

private:
    friend class World;

    AssetPtr<SceneTemplate> _scene;
    bool _additive = false;
    bool _done = false;
};

/// Owns the objects that are alive, and runs their hooks and routines.
class World {
public:
    World();
    ~World();

    const std::vector<std::unique_ptr<Object>>& roots() const { return _roots; }

    /// The first `T` on an active object that does not await destruction.
    template <class T>
    Ref<T> findComponent() const {
        for (const auto& root : _roots) {
            if (!root->activeSelf() || root->awaitsDestruction()) continue;
            if (Ref<T> found = root->getInChildren<T>()) return found;
        }
        return nullptr;
    }

    /// At the start of the next frame, destroys every root that is not kept across scenes (unless the load
    /// is additive), changes the scene name, clears the target frame rate and wakes the new scene.
    std::shared_ptr<SceneRequest> loadScene(AssetPtr<SceneTemplate> scene, bool additive = false);
    bool isLoadingScene() const { return !_sceneRequests.empty(); }
    /// Empty before the first scene.
    const std::string& sceneName() const { return _sceneName; }

private:
    friend class Component;
    friend class Engine;
    friend class Object;

    void swapScenes();
    void start();
    void update(Component::Hook hook);
    void updateAll() { update(&Component::onUpdate); }
    void lateUpdateAll() { update(&Component::onLateUpdate); }
    void destroyDoomed();
    void freeGraveyard();
    void endFrame();
    void quit();

    void enlist(Component& component);
    void dismiss(Component& component);
    void destroyRoots(bool persistentToo);
    void removeComponent(Component& component);

    std::vector<std::unique_ptr<Object>> _roots;
    std::unique_ptr<RoutineRunner> _routines;
    /// In order of enabling. A dismissed component leaves a null until the frame ends.
    std::vector<Component*> _updating;
    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Object>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    /// Destroyed, but not yet freed: code inside them may still be running.
    std::vector<std::unique_ptr<Tracked>> _graveyard;
    std::vector<std::shared_ptr<SceneRequest>> _sceneRequests;
    std::string _sceneName;
};

}  // namespace vesper
