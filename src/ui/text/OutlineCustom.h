#pragma once

#include "engine/core/Math.h"
#include "engine/widgets/MeshEffect.h"

namespace vesper {

/// Outlines a text in a dynamic font, by putting a ring of coloured copies under it. It removes itself from any
/// other object.
class OutlineCustom final : public MeshEffect {
public:
    static constexpr std::uint32_t defaultDivisions = 8;

    struct Ring {
        Color color = Color::black().withAlpha(0.5f);
        /// The distance of every copy from the text.
        float thickness = 0;
        /// The number of copies.
        std::uint32_t divisions = defaultDivisions;
        /// Whether the copies fade with the text.
        bool useGraphicAlpha = true;

        /// Makes `mesh` a stream of triangles: the copies, the first up and to the right, and last itself.
        void putUnder(Mesh& mesh) const;
    };

    Color effectColor() const { return _ring.color; }
    void setEffectColor(Color color);
    float thickness() const { return _ring.thickness; }
    void setThickness(float thickness);
    std::uint32_t divisions() const { return _ring.divisions; }
    void setDivisions(std::uint32_t divisions);

    void modifyMesh(Mesh& mesh) override { _ring.putUnder(mesh); }
    void fields(Fields& f) override;

protected:
    void onWake() override;

private:
    Ring _ring;
};

}  // namespace vesper
