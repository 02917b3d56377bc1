/*
 * Runs the game frame by frame and owns its world and services. `step` fixes the order of the
 * phases, with the services' phases placed around the world's updates and routines. Services are
 * made on demand by `get`, which fills a slot for lookup and an ownership list that remembers the
 * order of creation.
 */
#include "engine/scene/Engine.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/World.h"

#include <stdexcept>

namespace vesper {
namespace {

Engine* running = nullptr;

}  // namespace

Engine::Engine(Platform& platform, const TypeRegistry& types)
    : _platform(platform), _types(types), _world(std::make_unique<World>()) {
    if (running) throw std::logic_error("only one engine can run at a time");
    // Set after the members are built, so `engine()` still throws while the world is being
    // constructed.
    running = this;
}

Engine::~Engine() {
    _world->quit();
    _services.clear();
    while (!_owned.empty()) {
        // The value is taken out and its slot cleared before it dies at the end of the round. The
        // list is checked anew each time, so anything made by a destructor is destroyed too.
        const auto [slot, value] = std::move(_owned.back());
        _owned.pop_back();
        _slots[slot] = nullptr;
    }
    _world.reset();
    running = nullptr;
}

void Engine::step(double realSeconds) {
    _clock.advance(realSeconds);
    _platform.update();
    runServices(&Service::finishLoads);
    _world->swapScenes();
    _input.beginFrame();
    runServices(&Service::handleInput);

    // Whatever a phase made starts before the next one, so nothing is drawn before it has started.
    _world->start();
    _world->updateAll();
    _world->start();
    _world->_routines->resumeDue();
    _world->start();
    runServices(&Service::animate);
    _world->_routines->resumeAfterAnimation();
    _world->start();
    _world->lateUpdateAll();
    _world->start();
    _world->destroyDoomed();

    runServices(&Service::layOut);
    runServices(&Service::buildMeshes);
    runServices(&Service::draw);
    _world->_routines->resumeAtEndOfFrame();
    _world->endFrame();
}

// A target rate of 50 gives 0.02 seconds. With no rate, or one of zero or less, the interval is 0
// while loading and otherwise 1 / 20 = 0.05.
double Engine::frameInterval() const {
    const std::optional<int> rate = _clock.targetFrameRate();
    if (rate && *rate > 0) return 1.0 / *rate;
    return isLoading() ? 0 : 1.0 / defaultFrameRate;
}

bool Engine::isLoading() const {
    return _world->isLoadingScene() ||
           std::any_of(_services.begin(), _services.end(), [](const Service* service) { return service->isLoading(); });
}

void Engine::fail(std::string message) {
    logError("{}", message);
    if (!_failure) _failure = std::move(message);
    requestQuit();
}

std::size_t Engine::nextSlot() {
    // The count is shared by the whole process, and a type keeps its number across engines, so
    // `_slots` may have null gaps.
    static std::size_t count = 0;
    return count++;
}

void Engine::fillSlot(std::size_t slot, std::shared_ptr<void> value) {
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    _slots[slot] = value.get();
    _owned.emplace_back(slot, std::move(value));
}

void Engine::runServices(void (Service::*phase)()) {
    // By index, because a service may be made on the way.
    for (std::size_t i = 0; i < _services.size(); ++i) {
        // The exception is caught per service, so one that fails loses only this phase and the
        // others still run.
        try {
            (_services[i]->*phase)();
        } catch (const std::exception& error) {
            logError("{}", error.what());
        }
    }
}

Engine& engine() {
    if (!running) throw std::logic_error("no engine is running");
    return *running;
}

bool hasEngine() {
    return running != nullptr;
}

Platform& platform() {
    return engine().platform();
}

}  // namespace vesper
