#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace vesper {

class Fields;
struct Mesh;

/// A recipe for particles, and those that are alive. Angles are degrees anticlockwise from the right.
/// It draws on a random stream of its own, so that effects never change the course of the game.
class ParticleEmitter {
public:
    /// Where particles are born, within `shapeSize`. A ring is the edge of a circle.
    enum class Shape { Point, Circle, Ring, Box };

    /// Each particle draws its own value. Authored as `[min, max]`, or as one number.
    struct Range {
        float min = 0, max = 0;

        void visit(Fields& f);
    };

    struct Burst {
        float time = 0;
        int count = 0;

        void fields(Fields& f);
    };

    struct Particle {
        Vec2 position{0}, velocity{0};
        float age = 0, lifetime = 0, size = 0, rotation = 0, spin = 0;
        /// Keeps neighbours from wandering in step.
        float phase = 0;
    };

    /// Drops the particles and begins anew. `placement` maps the emitter to the space that they live in.
    void start(const Affine& placement = {});
    void stop() { _emitting = false; }
    void clear() { _particles.clear(); }
    void advance(float seconds, const Affine& placement = {});

    /// True until the last particle has been born and has died.
    bool isAlive() const { return _emitting || !_particles.empty(); }
    const std::vector<Particle>& particles() const { return _particles; }
    void addQuads(Mesh& mesh) const;

    void fields(Fields& f);

    /// Null gives plain squares.
    AssetPtr<Sprite> sprite;

    float delay = 0;
    float duration = 1;
    bool loop = false;
    /// Starts as if it had been running for a particle's lifetime.
    bool prewarm = false;
    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 500;

    Shape shape = Shape::Point;
    Vec2 shapeSize{1};
    Range lifetime{1, 1};
    Range speed;
    Range direction{0, 360};
    /// Flies away from the centre, or toward it at a negative speed, instead of in `direction`.
    bool radial = false;
    /// The width; the height follows from the sprite.
    Range size{0.2f, 0.2f};
    Range rotation;
    Range spin;
    /// Turns the picture's top toward where the particle is going.
    bool alignToVelocity = false;

    Vec2 gravity{0};
    /// The rate at which speed dies away: after `1 / drag` seconds about a third is left.
    float drag = 0;
    /// Degrees a second around the emitter.
    float orbit = 0;
    /// The speed of a slow, aimless drift, as of fireflies.
    float wander = 0;

    /// Values spread evenly from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;

private:
    void step(float seconds, const Affine& placement);
    int birthsBetween(float from, float to) const;
    void spawn(const Affine& placement);
    void move(Particle& particle, float seconds, Vec2 centre) const;
    Vec2 pointInShape();
    float pick(Range range) { return _random.range(range.min, range.max); }

    std::vector<Particle> _particles;
    Random _random;
    /// Negative during the delay.
    float _time = 0;
    bool _emitting = false;
};

}  // namespace vesper
