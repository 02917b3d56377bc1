#pragma once

#include "engine/core/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Graphic.h"

#include <vector>

namespace vesper {

class ParticleSystem;

/// Gives the colour of a source to graphics and sprites, every frame. The source is by default the one on its
/// own object; without any, the targets are left as they are.
template <class Source>
class ColorSyncOf : public Component {
public:
    void fields(Fields& f) override {
        Component::fields(f);
        f("source", _source);
        f("targets", _targets);
        f("targetRenderers", _targetRenderers);
    }

protected:
    void onWake() override {
        if (!_source) _source = object().template get<Source>();
    }

    void onLateUpdate() override {
        if (!_source) return;
        for (const Ref<Graphic>& target : _targets) {
            if (target) target->setColor(_source->color());
        }
        for (const Ref<SpriteRenderer>& target : _targetRenderers) {
            if (target) target->setColor(_source->color());
        }
    }

private:
    Ref<Source> _source;
    std::vector<Ref<Graphic>> _targets;
    std::vector<Ref<SpriteRenderer>> _targetRenderers;
};

class ColorSync final : public ColorSyncOf<Graphic> {};
class RendererColorSync final : public ColorSyncOf<SpriteRenderer> {};

/// Keeps the particles of its object, and those below it, moving while the game is paused.
class UnscaledTimeParticleSystem final : public Component {
public:
    /// Null when the object has none.
    Ref<ParticleSystem> getParticleSystem();

protected:
    void onUpdate() override;

private:
    Ref<ParticleSystem> _particleSystem;
};

/// Gives its object the size of its graphic's picture, once, when it starts.
class NativeSizeSetter final : public Component {
protected:
    void onStart() override;
};

/// Shows nothing, and takes the pointer over its rectangle.
class RaycastTarget final : public Graphic {
protected:
    void populateMesh(Mesh&) override {}
};

}  // namespace vesper
