/*
 * Simulates particles and turns them into quads. `start` resets the clock and the random stream,
 * `advance` cuts the time into short steps, and each step moves the living, drops the dead and
 * then bears new ones. Positions are kept in the space that `placement` maps to, so a later change
 * of placement moves only the centre of the orbit and the births to come. `addQuads` only reads
 * this state, and may be called any number of times between steps.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/core/Fields.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Engine.h"

#include <numbers>

namespace vesper {
namespace {

// The longest step in seconds; a longer advance is split evenly, so 0.05 seconds become two steps
// of 0.025.
constexpr float maxStep = 1.f / 30;
constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

/// Gives each run of an emitter its own seed, the same ones in every replay.
struct ParticleSeeds {
    // Each start takes the next number, so the order in which emitters start decides which seed
    // each one gets.
    std::uint64_t next = 1;
};

Vec2 heading(float degrees) {
    return {std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree)};
}

float angleOf(Vec2 vector) {
    return std::atan2(vector.y, vector.x) / radiansPerDegree;
}

template <class T>
T sample(const std::vector<T>& values, float progress, T whenEmpty) {
    if (values.empty()) return whenEmpty;
    // With three values, progress 0.75 gives place 1.5, halfway between the second and the third.
    // At progress 1 the index is already the last, and the `min` below keeps its neighbour inside
    // the list.
    const float place = clamp01(progress) * static_cast<float>(values.size() - 1);
    const auto index = saturate<std::size_t>(place);
    return mix(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

void ParticleEmitter::start(const Affine& placement) {
    _random.seed(engine().get<ParticleSeeds>().next++);
    _particles.clear();
    _time = -delay;
    _emitting = true;
    // This must follow the line that sets `_emitting`, or `isAlive` would be false and no step
    // would run. The longer end of the lifetime counts: a delay of 2 with lifetimes of 1 to 3 runs
    // 5 seconds ahead.
    if (prewarm) advance(delay + std::max(lifetime.min, lifetime.max), placement);
}

void ParticleEmitter::advance(float seconds, const Affine& placement) {
    const int steps = saturate<int>(std::ceil(seconds / maxStep));
    for (int i = 0; i < steps && isAlive(); ++i) step(seconds / static_cast<float>(steps), placement);
}

void ParticleEmitter::step(float seconds, const Affine& placement) {
    for (Particle& particle : _particles) move(particle, seconds, placement.origin);
    // The dead leave before births are counted against `maxParticles`, so their places are free in
    // the same step.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_emitting) return;

    int births = birthsBetween(_time, _time + seconds);
    _time += seconds;
    // Time past the end carries into the next round: with a duration of 1, a clock at 1.02 wraps
    // to 0.02, and the births of those first 0.02 seconds are added. The check for a positive
    // duration keeps `fmod` from dividing by zero.
    if (_time >= duration && loop && duration > 0) {
        _time = std::fmod(_time, duration);
        births += birthsBetween(0, _time);
    } else if (_time > duration) {
        _emitting = false;
    }
    // Births beyond the limit are lost rather than put off, because the clock has already moved
    // past them.
    for (; births > 0 && std::ssize(_particles) < maxParticles; --births) spawn(placement);
}

int ParticleEmitter::birthsBetween(float from, float to) const {
    const auto dueBy = [this](float time) {
        // Counting the total due by each time and subtracting keeps fractions from being lost
        // between steps. At a rate of 10, the step from 0.08 to 0.12 goes from 1 due to 2, so one
        // is born. Times in the delay or past the duration add nothing.
        return saturate<int>(std::ceil(std::max(std::min(time, duration), 0.f) * rate));
    };
    int births = dueBy(to) - dueBy(from);
    for (const Burst& burst : bursts) {
        // The start is included and the end is not, so a burst on the border of two steps fires
        // once.
        if (burst.time >= from && burst.time < to) births += burst.count;
    }
    return births;
}

Vec2 ParticleEmitter::pointInShape() {
    if (shape == Shape::Point) return Vec2(0);
    if (shape == Shape::Box) return Vec2{_random.value() - 0.5f, _random.value() - 0.5f} * shapeSize;
    // The root spreads points evenly over the disc: half the radius encloses a quarter of the
    // area, and so gets a quarter of the points.
    const float radius = shape == Shape::Ring ? 1 : std::sqrt(_random.value());
    return heading(_random.range(0.f, 360.f)) * radius * shapeSize / 2.f;
}

void ParticleEmitter::spawn(const Affine& placement) {
    const Vec2 offset = pointInShape();
    // At the very centre there is no way outward, so a radial emitter falls back to `direction`
    // there.
    const float angle = radial && offset != Vec2(0) ? angleOf(offset) : pick(direction);
    // The initialisers run in the order written, and each `pick` draws from the random stream, so
    // reordering them changes what a given seed produces.
    _particles.push_back({.position = placement.point(offset),
                          .velocity = placement.vector(heading(angle) * pick(speed)),
                          .lifetime = pick(lifetime),
                          .size = pick(size) * std::hypot(placement.xAxis.x, placement.xAxis.y),
                          .rotation = pick(rotation),
                          .spin = pick(spin),
                          .phase = _random.range(0.f, 100.f)});
}

void ParticleEmitter::move(Particle& particle, float seconds, Vec2 centre) const {
    particle.age += seconds;
    particle.rotation += particle.spin * seconds;
    // The exponential makes drag independent of how time is cut up: a drag of 2 over half a second
    // leaves about 0.37 of the speed, in one step or in ten.
    particle.velocity = (particle.velocity + gravity * seconds) * std::exp(-drag * seconds);
    particle.position += particle.velocity * seconds;
    if (wander != 0) {
        // Two waves whose periods do not divide, so that the path never closes.
        const float time = particle.age + particle.phase;
        particle.position += Vec2{std::sin(time * 1.3f), std::sin(time * 2.1f)} * wander * seconds;
    }
    if (orbit != 0) {
        const Affine turn = Affine::from(centre, orbit * seconds, Vec2(1));
        particle.position = turn.point(particle.position - centre);
        // The velocity turns along with the position, or the particle would drift off its curve.
        particle.velocity = turn.vector(particle.velocity);
    }
}

void ParticleEmitter::addQuads(Mesh& mesh) const {
    const Vec2 extent{1, sprite ? sprite->size.y / sprite->size.x : 1};
    const Vec2 pivot = sprite ? sprite->pivot : Vec2(0.5f);
    // The pivot lands on the origin, so the turning and scaling below happen around it. The width
    // is 1, and `size` scales it.
    const Rect area = Rect::fromCorners(-pivot * extent, (1.f - pivot) * extent);
    for (const Particle& particle : _particles) {
        const float progress = particle.age / particle.lifetime;
        const Color32 color = Color32::from(sample(colorOverLife, progress, Color::white()));
        const std::size_t first = mesh.vertices.size();
        if (sprite) {
            sprite->addQuad(mesh, area, color);
        } else {
            mesh.addQuad(area, color);
        }

        // An upright picture already points to 90 degrees, so a particle that flies straight up
        // gets no extra turn.
        const float angle = particle.rotation + (alignToVelocity ? angleOf(particle.velocity) - 90 : 0);
        const Affine place =
            Affine::from(particle.position, angle, Vec2(particle.size * sample(sizeOverLife, progress, 1.f)));
        for (std::size_t i = first; i < mesh.vertices.size(); ++i) {
            mesh.vertices[i].position = place.point(mesh.vertices[i].position);
        }
    }
}

void ParticleEmitter::Range::visit(Fields& f) {
    // A single number such as 2 is read as the range 2 to 2; writing always gives both ends.
    if (f.reading() && f.atScalar()) {
        f.value(min);
        max = min;
        return;
    }
    Vec2 ends{min, max};
    f.value(ends);
    *this = {ends.x, ends.y};
}

void ParticleEmitter::Burst::fields(Fields& f) {
    f("time", time);
    f("count", count);
}

void ParticleEmitter::fields(Fields& f) {
    f("sprite", sprite);
    f("delay", delay);
    f("duration", duration);
    f("loop", loop);
    f("prewarm", prewarm);
    f("rate", rate);
    f("bursts", bursts);
    f("maxParticles", maxParticles);
    f("shape", shape);
    f("shapeSize", shapeSize);
    f("lifetime", lifetime);
    f("speed", speed);
    f("direction", direction);
    f("radial", radial);
    f("size", size);
    f("rotation", rotation);
    f("spin", spin);
    f("alignToVelocity", alignToVelocity);
    f("gravity", gravity);
    f("drag", drag);
    f("orbit", orbit);
    f("wander", wander);
    f("sizeOverLife", sizeOverLife);
    f("colorOverLife", colorOverLife);
}

}  // namespace vesper
