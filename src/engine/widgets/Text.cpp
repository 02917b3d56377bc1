/*
 * Turns a string, a font and a style into a mesh, and into the sizes that a layout asks for. Both
 * start from the paragraphs, which are made on first use and kept until a setter changes something
 * or fields are read. Building the mesh also records its texture and whether the text overflowed,
 * and logs the glyphs that the font lacks.
 */
#include "engine/widgets/Text.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Canvas.h"

namespace vesper {

const Paragraphs& Text::paragraphs() const {
    // Dereferences the font, so each caller checks `_font` first.
    return _paragraphs ? *_paragraphs : _paragraphs.emplace(_text, *_font, _style.richText);
}

float Text::preferredWidth() const {
    return _font ? preferredTextWidth(paragraphs(), _style) : 0;
}

float Text::preferredHeight() const {
    // Depends on the present width, so the horizontal layout pass has to come before the vertical
    // one.
    return _font ? preferredTextHeight(paragraphs(), *_font, _style, transform().size().x) : 0;
}

LayoutSizes Text::layoutSizes(Axis axis) const {
    return {.min = 0, .preferred = axis == Axis::Horizontal ? preferredWidth() : preferredHeight()};
}

void Text::populateMesh(Mesh& mesh) {
    // Clears the texture and the overflow flag that an earlier mesh left behind.
    if (!_font) return finishMesh(nullptr, false, {});
    const TextLayout layout = layOutText(paragraphs(), *_font, _style, transform().rect(), color());
    const Ref<Canvas> root = canvas();
    // Outside a canvas the scale is 1.
    finishMesh(_font->fillMesh(mesh, layout.characters, layout.fontSize, root ? root->scaleFactor() : 1),
               layout.overflows, paragraphs().missingGlyphs());
}

void Text::finishMesh(AssetPtr<Texture> texture, bool overflows, std::u32string_view missingGlyphs) {
    _texture = std::move(texture);
    _overflows = overflows;
    if (missingGlyphs.empty()) return;
    logError("{}: the font {} has no glyph for \"{}\"", object().path(), _font->name(), encodeUtf8(missingGlyphs));
}

void Text::fields(Fields& f) {
    Graphic::fields(f);
    f("text", _text);
    f("font", _font);
    f("fontSize", _style.fontSize);
    f("lineSpacing", _style.lineSpacing);
    f("alignment", _style.alignment);
    f("horizontalOverflow", _style.horizontalOverflow);
    f("verticalOverflow", _style.verticalOverflow);
    f("bestFit", _style.bestFit);
    f("minSize", _style.minSize);
    f("maxSize", _style.maxSize);
    f("richText", _style.richText);
    if (!f.reading()) return;
    // Reading writes the members directly, past `replace`, so the cached paragraphs have to be
    // dropped here.
    _paragraphs.reset();
    if (!_font) f.refuse("a text needs a font: give it a style");
}

}  // namespace vesper
