#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace vesper {

class Drawable;

/// Lets an object of the game world take the pointer, at the depth at which its sprite is drawn. Canvas groups
/// above it that do not block the pointer switch it off.
class HitArea final : public Component {
public:
    /// The stored `drawable`, or else the first on or below this object when it woke.
    const Ref<Drawable>& drawable() const { return _drawable; }
    /// In the object's own space. Without one, the bounds of the sprite count.
    void setArea(std::optional<Rect> area) { _area = area; }

    /// The upright rectangle that takes the pointer, in screen pixels. It has no size without a camera.
    Rect screenBounds() const;
    bool contains(Vec2 screenPoint) const;

    void fields(Fields& f) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Ref<Drawable> _drawable;
    std::optional<Rect> _area;
};

}  // namespace vesper
