#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace vesper {

/// A tinted thing in the game world, which is seen through the camera.
class WorldDrawable : public Drawable {
public:
    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    Blend blend() const { return _blend; }
    void setBlend(Blend blend) { _blend = blend; }

    void draw(DrawList& list, const Camera* camera) final;
    void fields(Fields& f) override;

protected:
    virtual void drawInWorld(DrawList& list, const Affine& worldToScreen) = 0;

private:
    Color _color;
    Blend _blend = Blend::Normal;
};

}  // namespace vesper
