/*
 * Ties a particle emitter to an object. The late update advances it by the clock's delta unless it
 * is paused, and drawing rebuilds a mesh from the particles. In world space the object's transform
 * places particles as they are born; otherwise it is applied at drawing, so they follow the
 * object.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace vesper {

void ParticleSystem::play() {
    // Only a paused emitter with something left goes on; a call while it is running starts it
    // over.
    if (!_paused || !_emitter.isAlive()) restart();
    _paused = false;
}

void ParticleSystem::restart() {
    _emitter.start(emitterToParticles());
}

void ParticleSystem::simulate(float seconds, bool withChildren, bool restart) {
    const auto systems = withChildren ? object().getAllInChildren<ParticleSystem>() : std::vector{Ref(this)};
    for (const Ref<ParticleSystem>& system : systems) {
        if (restart) system->restart();
        system->_emitter.advance(seconds, system->emitterToParticles());
        // Without the pause, the next late update would advance the system again on top of this.
        system->_paused = true;
    }
}

Affine ParticleSystem::emitterToParticles() const {
    return _worldSpace ? transform().localToWorld() : Affine{};
}

void ParticleSystem::onEnable() {
    WorldDrawable::onEnable();
    if (_playOnAwake) play();
}

void ParticleSystem::onDisable() {
    WorldDrawable::onDisable();
    _emitter.stop();
    // Stopping alone would leave the living particles in place, to reappear when the component is
    // enabled again.
    _emitter.clear();
}

void ParticleSystem::onLateUpdate() {
    if (!_paused) _emitter.advance(engine().clock().delta(), emitterToParticles());
}

void ParticleSystem::drawInWorld(DrawList& list, const Affine& worldToScreen) {
    _mesh.clear();
    _emitter.addQuads(_mesh);
    const Affine toScreen = _worldSpace ? worldToScreen : worldToScreen * transform().localToWorld();
    list.add(_mesh, _emitter.sprite ? _emitter.sprite->texture : nullptr, toScreen, color(), blend());
}

void ParticleSystem::fields(Fields& f) {
    WorldDrawable::fields(f);
    f("playOnAwake", _playOnAwake);
    f("worldSpace", _worldSpace);
    _emitter.fields(f);
}

}  // namespace vesper
