#pragma once

#include "engine/render/Mesh.h"
#include "engine/text/TextStyle.h"
#include "ui/text/RubyText.h"

#include <span>
#include <string_view>
#include <vector>

namespace vesper {

class BitmapFont;

/// All that decides one layout in a bitmap font. It borrows the font and the groups.
struct CustomTextGenerationSetting {
    const BitmapFont* font = nullptr;
    /// Its `fontSize` is not used: `scaleFactor` says it.
    TextStyle style;
    /// Font units to a unit of the rectangle, so a larger divisor is smaller text.
    float scaleFactor = 1;
    Vec2 extents{0};
    Vec2 pivot{0.5f};
    /// After every glyph, in font units.
    float kerning = 0;
    float rubyScale = 0.5f;
    std::span<const RubyText::Group> rubyGroups;
};

/// Lays text out in a bitmap font: a subclass breaks it into lines, and this class turns the lines into quads.
/// The lists keep their room from one layout to the next.
class AbstractTextCache {
public:
    using Settings = CustomTextGenerationSetting;

    static constexpr int VERTEXNUM = 4;
    static constexpr std::size_t DEFAULT_LETTER_SIZE = 256;
    static constexpr float X_POSITION_OFFSET = 3;

    /// The width is in font units, and the end is the line's last character.
    struct LineInfo {
        float width = 0;
        int startIndex = 0;
        int endIndex = 0;

        bool operator==(const LineInfo&) const = default;
    };

    struct VertexInfo {
        Vertex vertex;
        int colorCode = 0;
    };

    virtual ~AbstractTextCache() = default;

    /// Lays the text out and builds its vertices. Gives the divisor that it ended on.
    virtual float createDispLines(std::u32string_view text, const Settings& settings) = 0;

    const std::vector<LineInfo>& lineInfos() const { return _lineInfos; }
    /// Four to a glyph, clockwise from the top left.
    const std::vector<VertexInfo>& verts() const { return _verts; }
    /// The number of lines that are drawn.
    virtual int getLineMax() const { return static_cast<int>(_lineInfos.size()); }
    /// In font units, with room for readings when the text has any.
    float getActualLineHeight() const;

protected:
    static constexpr int noQuad = -1;

    /// With `isInitScaleFactor`, best fit starts from its largest size.
    void setTextSettings(const Settings& settings, bool isInitScaleFactor);
    void setScaleFactor(float divisor) { _settings.scaleFactor = divisor; }
    void clearLists();
    void generateVertex(std::u32string_view text);

    virtual void analysisString(std::u32string_view text) = 0;
    /// Where the baseline of a line starts. `width` is already scaled, and `lineMax` is the last line drawn.
    virtual Vec2 getStartPosition(float width, int lineNum, int lineMax, float charScale) const;
    virtual Vec2 getAnchorPos() const = 0;

    Settings _settings;
    std::vector<LineInfo> _lineInfos;
    std::vector<VertexInfo> _verts;
    /// For each character of the text. Dropped spaces, characters without glyphs and cut lines have none.
    std::vector<int> _quadOfCharacter;

private:
    void addLineVertices(std::u32string_view text, const LineInfo& line, Vec2 pen, float charScale);
};

/// The layout of one reading: a single line, centred on its pivot.
class RubyTextCache final : public AbstractTextCache {
public:
    static constexpr Vec2 ANCHOR_POSITION{0.5f, 0.5f};

    float createDispLines(std::u32string_view text, const Settings& settings) override;

private:
    void analysisString(std::u32string_view text) override;
    Vec2 getAnchorPos() const override { return ANCHOR_POSITION; }
};

}  // namespace vesper
