#pragma once

#include "engine/text/Font.h"
#include "engine/text/Paragraphs.h"
#include "engine/text/TextStyle.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/layout/Layout.h"

#include <optional>
#include <string>

namespace vesper {

/// Shows a UTF-8 text in its rectangle, and asks a layout for the room that the text needs. Unlike other
/// graphics it lets the pointer through, unless told otherwise. A character without a glyph is logged as an error.
class Text : public Graphic, public LayoutProvider {
public:
    Text() { setRaycastTarget(false); }

    const std::string& text() const { return _text; }
    void setText(std::string text) { replace(_text, std::move(text)); }
    /// Nothing is shown without one.
    const AssetPtr<Font>& font() const { return _font; }
    void setFont(AssetPtr<Font> font) { replace(_font, std::move(font)); }

    const TextStyle& style() const { return _style; }
    int fontSize() const { return _style.fontSize; }
    TextAnchor alignment() const { return _style.alignment; }
    void setFontSize(int size) { replace(_style.fontSize, size); }
    void setLineSpacing(float spacing) { replace(_style.lineSpacing, spacing); }
    void setAlignment(TextAnchor alignment) { replace(_style.alignment, alignment); }
    void setHorizontalOverflow(HorizontalWrapMode mode) { replace(_style.horizontalOverflow, mode); }
    void setVerticalOverflow(VerticalWrapMode mode) { replace(_style.verticalOverflow, mode); }
    void setBestFit(bool fits) { replace(_style.bestFit, fits); }
    void setMinSize(int size) { replace(_style.minSize, size); }
    void setMaxSize(int size) { replace(_style.maxSize, size); }
    void setRichText(bool isRich) { replace(_style.richText, isRich); }

    /// The width without wrapping, and the height once wrapped to the present width.
    virtual float preferredWidth() const;
    virtual float preferredHeight() const;
    /// Whether lines were cut off or reached out of the rectangle when the mesh was last built.
    bool overflows() const { return _overflows; }

    LayoutSizes layoutSizes(Axis axis) const override;
    const AssetPtr<Texture>& texture() const override { return _texture; }
    void fields(Fields& f) override;

protected:
    void populateMesh(Mesh& mesh) override;

    /// What a `populateMesh` has to say besides the mesh.
    void finishMesh(AssetPtr<Texture> texture, bool overflows, std::u32string_view missingGlyphs);

private:
    template <class T>
    void replace(T& field, std::type_identity_t<T> value) {
        if (field == value) return;
        field = std::move(value);
        _paragraphs.reset();
        setVerticesDirty();
        setLayoutDirty();
    }

    /// Needs a font.
    const Paragraphs& paragraphs() const;

    std::string _text;
    AssetPtr<Font> _font;
    TextStyle _style;
    mutable std::optional<Paragraphs> _paragraphs;
    AssetPtr<Texture> _texture;
    bool _overflows = false;
};

}  // namespace vesper
