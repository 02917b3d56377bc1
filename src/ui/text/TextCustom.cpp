/*
 * Draws a text in one of two ways, depending on its font. A dynamic font is left to the base
 * class, with the outline in an OutlineCustom component. A bitmap font is laid out here:
 * mainString() strips the markup, _textCache places the main text, and _rubyCache places each
 * reading over the corners that _textCache reports. Colours and thicknesses travel in vertex
 * channels that depend on the element's transform, so a change of scale marks the mesh dirty. The
 * preferred sizes go through _textCache as well, so its results must be read right after the
 * layout.
 */
#include "ui/text/TextCustom.h"

#include "app/util/MathUtil.h"
#include "assets/locale/FontManager.h"
#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/text/BitmapFont.h"
#include "engine/widgets/Canvas.h"
#include "ui/text/OutlineCustom.h"

namespace vesper {
namespace {

/// Undoes an element's rotation and its scale against the canvas, so that a channel that is transformed along
/// with the vertex arrives as it was written. Depth is never scaled apart from the canvas.
struct ChannelMatrix {
    ChannelMatrix(const Transform& element, const Transform& canvas) : plane(element.worldToLocal()) {
        const float scale = canvas.worldScale().x;
        // Falls back to 1 so that a canvas scaled to zero does not wipe out the channels.
        canvasScale = scale != 0 ? scale : 1;
    }

    glm::vec3 operator*(glm::vec3 value) const { return {plane.vector({value.x, value.y}) * canvasScale, value.z}; }

    Affine plane;
    float canvasScale;
};

}  // namespace

void TextCustom::setKerning(float kerning) {
    _kerning = kerning;
    setVerticesDirty();
}

void TextCustom::setOutlineType(OUTLINE_TYPE type) {
    _outlineType = type;
    updateOutlineComponent();
}

void TextCustom::setOutlineColor(Color color) {
    _outlineColor = color;
    updateOutlineComponent();
}

void TextCustom::setOutlineThickness(float thickness) {
    _outlineThickness = thickness;
    updateOutlineComponent();
}

void TextCustom::setRubyScale(float scale) {
    _rubyText.scale = scale;
    setVerticesDirty();
}

void TextCustom::setRubyYOffset(float offset) {
    _rubyText.yoffset = offset;
    setVerticesDirty();
}

void TextCustom::setSystemFont(AssetPtr<Font> font) {
    if (!font) return;
    setFont(std::move(font));
    // The new font may be of the other kind, which decides whether the outline is a component or
    // part of the mesh.
    updateOutlineComponent();
}

void TextCustom::onWake() {
    if (font()) {
        if (AssetPtr<Font> alternative = FontManager::getAlternativeFont(font()->name()))
            setFont(std::move(alternative));
        // Comes after the swap, so an unset size follows the line height of the font that is
        // really used.
        if (fontSize() == 0) setFontSize(roundTo(font()->lineHeight()));
    }
    _oldLossyScale = transform().worldScale();
    updateOutlineComponent();
}

void TextCustom::onLateUpdate() {
    // Only the channels of the bitmap mesh depend on the scale.
    if (!bitmapFont()) return;
    const Vec2 scale = transform().worldScale();
    // Stores the new scale and compares the previous one in a single step, so one change marks the
    // mesh dirty once.
    if (std::exchange(_oldLossyScale, scale) != scale) setVerticesDirty();
}

float TextCustom::outlineDistance() const {
    // In tenths of the font size: a thickness of 0.5 at size 40 gives a distance of 2.
    return _outlineThickness * static_cast<float>(fontSize()) * 0.1f;
}

void TextCustom::updateOutlineComponent() {
    // A bitmap font takes its outline from populateMesh, so marking the mesh dirty is enough and
    // no component is touched.
    if (bitmapFont()) {
        setVerticesDirty();
    } else if (_outlineType == OUTLINE_TYPE::OUTLINE) {
        const Ref<OutlineCustom> outline = object().getOrAdd<OutlineCustom>();
        outline->setEffectColor(_outlineColor);
        outline->setThickness(outlineDistance());
    } else {
        for (const Ref<OutlineCustom>& outline : object().getAll<OutlineCustom>()) outline->destroy();
    }
}

const BitmapFont* TextCustom::bitmapFont() const {
    return font() && !font()->isDynamic() ? static_cast<const BitmapFont*>(font().get()) : nullptr;
}

const std::u32string& TextCustom::mainString() const {
    // Parses again only when the text has changed. The groups in _rubyText are refreshed by the
    // same call, so they match _mainString only after it.
    if (_parsedText != text()) {
        _parsedText = text();
        _mainString = _rubyText.readRuby(_parsedText);
    }
    return _mainString;
}

// Needs a font when the font size is above zero, since it reads the font's own size; the callers
// here check bitmapFont() first. The scale factor is a divisor: a font of 40 shown at 20 gives 2.
CustomTextGenerationSetting TextCustom::getSettings(Vec2 extents) const {
    // Called for its side effect: the groups handed over below must belong to the current text.
    mainString();
    return {.font = bitmapFont(),
            .style = style(),
            .scaleFactor = fontSize() > 0 ? font()->fontSize() / static_cast<float>(fontSize()) : 1,
            .extents = extents,
            .pivot = transform().pivot(),
            .kerning = _kerning,
            .rubyScale = _rubyText.scale,
            .rubyGroups = _rubyText.groups()};
}

float TextCustom::preferredWidth() const {
    if (!bitmapFont()) return Text::preferredWidth();
    return _textCache.getPreferredWidth(mainString(), getSettings(transform().size())) +
           CustomTextCache::PREFERRED_SIZE_BUFFER;
}

float TextCustom::preferredHeight() const {
    if (!bitmapFont()) return Text::preferredHeight();
    return _textCache.getPreferredHeight(mainString(), getSettings(transform().size())) +
           CustomTextCache::PREFERRED_SIZE_BUFFER;
}

void TextCustom::populateMesh(Mesh& mesh) {
    if (!bitmapFont()) return Text::populateMesh(mesh);
    // addCharacterVertex reads the canvas transform without a check.
    if (!canvas()) return;
    // The setter and the loaded fields store thicknesses as given, so the outline's range is
    // enforced here, before the values reach the mesh.
    _mainThickness = std::clamp(_mainThickness, MAIN_THICKNESS_MIN, MAIN_THICKNESS_MAX);
    _outlineThickness = std::clamp(_outlineThickness, OUT_THICKNESS_MIN, OUT_THICKNESS_MAX);

    const CustomTextGenerationSetting settings = getSettings(transform().size());
    // Must precede addReadings, which asks this layout for the corners of the bases and needs the
    // divisor that best fit settled on.
    const float divisor = _textCache.createDispLines(mainString(), settings);
    addCharacterVertex(_textCache.verts(), mesh);
    addReadings(settings, divisor, mesh);
    mesh.scalesVary = !settings.rubyGroups.empty();
    // Runs once the readings are in the mesh, so the copies lie under them as well as under the
    // main text.
    if (_outlineType == OUTLINE_TYPE::OUTLINE) OutlineCustom::Ring{_outlineColor, outlineDistance()}.putUnder(mesh);
    // The readings went through _rubyCache, so overflows() still speaks of the main text.
    finishMesh(bitmapFont()->texture(), _textCache.overflows(), missingGlyphs());
}

// Takes the settings by value, because it rewrites scale, alignment, overflow and pivot for the
// readings.
void TextCustom::addReadings(CustomTextGenerationSetting settings, float divisor, Mesh& mesh) {
    const float fontScale = MathUtil::safeDivide(1, divisor, 1);
    // The scales multiply: a divisor of 2 and a ruby scale of 0.5 give 1 / (0.5 * 0.5), a divisor
    // of 4.
    settings.scaleFactor = MathUtil::safeDivide(1, fontScale * _rubyText.scale, 1);
    settings.style.alignment = TextAnchor::MiddleCenter;
    settings.style.horizontalOverflow = HorizontalWrapMode::Overflow;
    for (std::size_t i = 0; i < std::min(settings.rubyGroups.size(), DEFAULT_RUBY_SIZE); ++i) {
        const RubyText::Group& group = settings.rubyGroups[i];
        const std::optional<CustomTextCache::BaseCorners> base = _textCache.findBase(group);
        // A base that was cut off or only partly drawn gets no reading.
        if (!base) continue;
        // The index i is looked up again in _rubyText, so both lists of groups must have the same
        // order.
        settings.pivot = _rubyText.calcPivot(settings.extents, fontScale, base->start, base->end, i, settings.font);
        _rubyCache.createDispLines(group.text, settings);
        addCharacterVertex(_rubyCache.verts(), mesh);
    }
}

void TextCustom::addCharacterVertex(const std::vector<AbstractTextCache::VertexInfo>& verts, Mesh& toFill) const {
    const ChannelMatrix matrix(transform(), canvas()->transform());
    const bool isOutlined = _outlineType == OUTLINE_TYPE::OUTLINE;
    // Without an outline the edge takes the colour of the text itself, and its thickness below is
    // 0.
    const Color edge = isOutlined ? _outlineColor * rendererColor() : color();
    const glm::vec3 normal = matrix * glm::vec3(edge.r, edge.g, edge.b);
    // The main thickness goes through the matrix in x and the outline's in y, while the 1 in z
    // passes unchanged.
    const glm::vec4 tangent(matrix * glm::vec3(_mainThickness, isOutlined ? _outlineThickness : 0, 1), 0);
    const Color32 body = Color32::from(color());

    for (const auto& [laidOut, colorCode] : verts) {
        Vertex& vertex = toFill.vertices.emplace_back(laidOut);
        vertex.color = body;
        vertex.uv1 = Vec2(static_cast<int>(_outlineType), colorCode);
        vertex.normal = normal;
        vertex.tangent = tangent;
        // Counts all vertices of the mesh, so the mesh must hold whole quads on entry for the
        // groups to line up.
        if (toFill.vertices.size() % AbstractTextCache::VERTEXNUM == 0) toFill.closeQuad();
    }
}

std::u32string TextCustom::missingGlyphs() const {
    std::u32string missing;
    const auto check = [&](std::u32string_view characters) {
        for (const char32_t character : characters) {
            // Control characters such as newlines are not reported. A character that is missing
            // twice is listed twice.
            if (character >= U' ' && !font()->advance(character)) missing += character;
        }
    };
    check(mainString());
    for (const RubyText::Group& group : _rubyText.groups()) check(group.text);
    return missing;
}

void TextCustom::fields(Fields& f) {
    Text::fields(f);
    f("mainThickness", _mainThickness);
    f("kerning", _kerning);
    f("outlineType", _outlineType);
    f("outlineColor", _outlineColor);
    f("outlineThickness", _outlineThickness);
    f("rubyText", _rubyText);
}

}  // namespace vesper
