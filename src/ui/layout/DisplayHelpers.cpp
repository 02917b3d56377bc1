/*
 * Each component looks up a neighbour on its own object and drives it, doing nothing when there is
 * none.
 */
#include "ui/layout/DisplayHelpers.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"

namespace vesper {

Ref<ParticleSystem> UnscaledTimeParticleSystem::getParticleSystem() {
    // The lookup repeats until it succeeds, so a system added later is still found.
    if (!_particleSystem) _particleSystem = object().get<ParticleSystem>();
    return _particleSystem;
}

void UnscaledTimeParticleSystem::onUpdate() {
    if (const Ref<ParticleSystem> particles = getParticleSystem())
        particles->simulate(engine().clock().unscaledDelta());
}

void NativeSizeSetter::onStart() {
    if (const Ref<Graphic> graphic = object().get<Graphic>()) graphic->setNativeSize();
}

}  // namespace vesper
