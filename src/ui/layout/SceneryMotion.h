#pragma once

#include "app/AbstractBehaviour.h"

namespace vesper {

class MeshRenderer;

/// Gives a layer of scenery parallax against the camera's sideways movement.
class BackgroundLayer final : public AbstractBehaviour {
public:
    /// 1 keeps the layer still in the world, and 0 on the screen.
    float ratio() const { return _ratio; }
    void setRatio(float ratio) { _ratio = ratio; }

    void fields(Fields& f) override;

protected:
    void onStart() override { _defaultPosition = transform().position(); }
    void onLateUpdate() override;

private:
    float _ratio = 1;
    Vec2 _defaultPosition{0};
};

/// Drifts its object, in world units a second of scaled time.
class ScrollingObject final : public Component {
public:
    Vec2 velocity() const { return _velocity; }
    void setVelocity(Vec2 velocity) { _velocity = velocity; }

    void fields(Fields& f) override;

protected:
    void onUpdate() override;

private:
    Vec2 _velocity{0};
};

/// Scrolls the picture of its object's mesh, in pictures a second of scaled time.
class UVScrollingObject final : public Component {
public:
    Vec2 velocity() const { return _velocity; }
    void setVelocity(Vec2 velocity) { _velocity = velocity; }

    void fields(Fields& f) override;

protected:
    void onWake() override;
    void onUpdate() override;

private:
    Vec2 _velocity{0};
    Ref<MeshRenderer> _meshFilter;
};

}  // namespace vesper
