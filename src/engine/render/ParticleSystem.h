#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/WorldDrawable.h"

namespace vesper {

/// Runs a `ParticleEmitter` in the world, on scaled time. The emitter's fields are the component's.
class ParticleSystem final : public WorldDrawable {
public:
    /// Goes on after a pause; otherwise starts from the beginning.
    void play();
    /// Emits no more, and lets the particles live out their lives.
    void stop() { _emitter.stop(); }
    void clear() { _emitter.clear(); }
    bool isPlaying() const { return !_paused && _emitter.isAlive(); }

    /// Advances by hand, with the systems below this one if asked, and pauses: from then on the frame no
    /// longer advances them, until `play`.
    void simulate(float seconds, bool withChildren = true, bool restart = false);

    ParticleEmitter& emitter() { return _emitter; }

    void fields(Fields& f) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;
    void drawInWorld(DrawList& list, const Affine& worldToScreen) override;

private:
    void restart();
    Affine emitterToParticles() const;

    ParticleEmitter _emitter;
    bool _playOnAwake = true;
    /// Leaves particles where they were emitted when the object moves on, as a trail.
    bool _worldSpace = false;
    bool _paused = false;
    Mesh _mesh;
};

}  // namespace vesper
