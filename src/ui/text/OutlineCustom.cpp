/*
 * Draws an outline by repeating a mesh's triangles in a circle around it, in the effect colour.
 * The setters change the shared _ring and mark the graphic dirty, and modifyMesh then applies it.
 */
#include "ui/text/OutlineCustom.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Text.h"

#include <numbers>

namespace vesper {

void OutlineCustom::Ring::putUnder(Mesh& mesh) const {
    if (divisions == 0) return;
    constexpr float pi = std::numbers::pi_v<float>;
    const Color32 ink = Color32::from(color);
    const std::vector<Vertex> body = mesh.triangleStream();
    std::vector<Vertex> stream;
    stream.reserve(body.size() * (std::size_t{divisions} + 1));
    for (std::uint32_t i = 0; i < divisions; ++i) {
        // Four divisions give 45, 135, 225 and 315 degrees.
        const float angle = 2 * pi / static_cast<float>(divisions) * static_cast<float>(i) + pi / 4;
        const Vec2 offset = thickness * Vec2(std::cos(angle), std::sin(angle));
        for (Vertex copy : body) {
            const int opacity = useGraphicAlpha ? copy.color.a : 255;
            copy.position += offset;
            // The two opacities multiply: 128 over 128 gives 64. The product is taken as an int,
            // so it cannot overflow a byte before the division.
            copy.color = {ink.r, ink.g, ink.b, static_cast<std::uint8_t>(ink.a * opacity / 255)};
            stream.push_back(copy);
        }
    }
    // Later triangles are drawn over earlier ones, so the body must come last.
    stream.insert(stream.end(), body.begin(), body.end());
    mesh.setTriangleStream(std::move(stream));
}

void OutlineCustom::setEffectColor(Color color) {
    _ring.color = color;
    setVerticesDirty();
}

void OutlineCustom::setThickness(float thickness) {
    _ring.thickness = thickness;
    setVerticesDirty();
}

void OutlineCustom::setDivisions(std::uint32_t divisions) {
    _ring.divisions = divisions;
    setVerticesDirty();
}

void OutlineCustom::onWake() {
    const Ref<Text> text = object().get<Text>();
    // A text that has no font yet keeps its outline.
    if (!text || (text->font() && !text->font()->isDynamic())) destroy();
}

void OutlineCustom::fields(Fields& f) {
    MeshEffect::fields(f);
    f("effectColor", _ring.color);
    f("thickness", _ring.thickness);
    f("divisions", _ring.divisions);
    f("useGraphicAlpha", _ring.useGraphicAlpha);
}

}  // namespace vesper
