#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Input.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vesper {

class Platform;
class TypeRegistry;
class World;

/// A part of the engine that works at fixed points of the frame, in this order. Between them come the scene
/// swap; start, update and routines; late update and destruction; and last the end-of-frame routines.
class Service {
public:
    virtual ~Service() = default;

    virtual void finishLoads() {}
    virtual void handleInput() {}
    virtual void animate() {}
    virtual void layOut() {}
    virtual void buildMeshes() {}
    virtual void draw() {}

    /// True while frames should follow each other without waiting, so that a load ends soon.
    virtual bool isLoading() const { return false; }
};

/// One running game: its world, clock, chance and services. There is one at a time, which `engine()` gives.
class Engine {
public:
    static constexpr int defaultFrameRate = 20;
    static constexpr Vec2 referenceScreenSize{750, 1334};

    /// Both arguments must outlive the engine.
    Engine(Platform& platform, const TypeRegistry& types);
    /// Runs the quit hooks, then destroys every object, then the services.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame, which comes `realSeconds` after the one before.
    void step(double realSeconds);
    /// The seconds that should lie between frames: 0 while a load is pending and no rate is set.
    double frameInterval() const;
    bool isLoading() const;

    Platform& platform() const { return _platform; }
    const TypeRegistry& types() const { return _types; }
    World& world() const { return *_world; }
    Clock& clock() { return _clock; }
    Random& random() { return _random; }
    Input& input() { return _input; }

    /// In pixels.
    Vec2 screenSize() const { return _screenSize; }
    void setScreenSize(Vec2 size) { _screenSize = size; }

    /// The engine's one `T`, made on first use and destroyed with the engine, newest first. A `Service` joins
    /// the frame. Any other type is state that would otherwise be global.
    template <class T>
    T& get() {
        static const std::size_t slot = nextSlot();
        if (void* existing = inSlot(slot)) return *static_cast<T*>(existing);
        const auto made = std::make_shared<T>();
        if constexpr (std::derived_from<T, Service>) _services.push_back(made.get());
        fillSlot(slot, made);
        return *made;
    }

    /// Asks the main loop to end after this frame.
    void requestQuit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }
    /// Ends the game with a message for the player, when it cannot go on: a damaged install, say.
    /// The first failure is kept.
    void fail(std::string message);
    const std::optional<std::string>& failure() const { return _failure; }

private:
    static std::size_t nextSlot();
    void* inSlot(std::size_t slot) const { return slot < _slots.size() ? _slots[slot] : nullptr; }
    void fillSlot(std::size_t slot, std::shared_ptr<void> value);
    void runServices(void (Service::*phase)());

    Platform& _platform;
    const TypeRegistry& _types;
    std::unique_ptr<World> _world;
    Clock _clock;
    Random _random;
    Input _input;
    Vec2 _screenSize = referenceScreenSize;
    std::vector<void*> _slots;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> _owned;
    std::vector<Service*> _services;
    bool _quitRequested = false;
    std::optional<std::string> _failure;
};

/// The running engine. Throws `std::logic_error` when there is none.
Engine& engine();
bool hasEngine();

}  // namespace vesper
