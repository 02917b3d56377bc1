#pragma once

#include "engine/widgets/Text.h"
#include "ui/text/CustomTextCache.h"

namespace vesper {

/// The game's text: it takes the font of the player's language, and can be outlined. In a bitmap font it has a
/// layout of its own, with letter spacing and with readings over the words that are marked up as `RubyText`
/// describes. A dynamic font shows that markup as it is.
class TextCustom : public Text {
public:
    enum class OUTLINE_TYPE { NONE, OUTLINE };

    static constexpr float MAIN_THICKNESS_MIN = 0.5f, MAIN_THICKNESS_MAX = 1.5f;
    static constexpr float OUT_THICKNESS_MIN = 0, OUT_THICKNESS_MAX = 1;
    /// The most readings that are drawn.
    static constexpr std::size_t DEFAULT_RUBY_SIZE = 32;

    /// Travels in the vertices, and shows with the next rebuild.
    float mainThickness() const { return _mainThickness; }
    void setMainThickness(float thickness) { _mainThickness = thickness; }
    /// After every glyph, in font units.
    float kerning() const { return _kerning; }
    void setKerning(float kerning);

    OUTLINE_TYPE outlineType() const { return _outlineType; }
    void setOutlineType(OUTLINE_TYPE type);
    Color outlineColor() const { return _outlineColor; }
    void setOutlineColor(Color color);
    /// In tenths of the font size.
    float outlineThickness() const { return _outlineThickness; }
    void setOutlineThickness(float thickness);

    float rubyScale() const { return _rubyText.scale; }
    void setRubyScale(float scale);
    float rubyYOffset() const { return _rubyText.yoffset; }
    void setRubyYOffset(float offset);

    /// Changes to that font, keeping the outline. Null changes nothing.
    void setSystemFont(AssetPtr<Font> font);

    float preferredWidth() const override;
    float preferredHeight() const override;
    void fields(Fields& f) override;

protected:
    void onWake() override;
    void onLateUpdate() override;
    void populateMesh(Mesh& mesh) override;

private:
    /// Null when the font is dynamic, or there is none.
    const BitmapFont* bitmapFont() const;
    /// The text without its markup, parsed again when it has changed.
    const std::u32string& mainString() const;
    CustomTextGenerationSetting getSettings(Vec2 extents) const;
    float outlineDistance() const;
    void updateOutlineComponent();

    void addReadings(CustomTextGenerationSetting settings, float divisor, Mesh& mesh);
    void addCharacterVertex(const std::vector<AbstractTextCache::VertexInfo>& verts, Mesh& toFill) const;
    std::u32string missingGlyphs() const;

    float _mainThickness = 1;
    float _kerning = 0;
    OUTLINE_TYPE _outlineType = OUTLINE_TYPE::NONE;
    Color _outlineColor = Color::black();
    float _outlineThickness = 0;
    Vec2 _oldLossyScale{1};

    mutable RubyText _rubyText;
    mutable std::string _parsedText;
    mutable std::u32string _mainString;
    mutable CustomTextCache _textCache;
    RubyTextCache _rubyCache;
};

}  // namespace vesper
