/*
 * Checks the way from UTF-8 bytes to placed glyphs: decoding, line breaking, alignment, overflow,
 * preferred sizes and colour tags. These tests use a made-up font whose glyphs are as wide as the
 * font size, so expected widths can be counted in characters. Layouts are compared as strings with
 * bars between lines. The later tests load real font files and look at the meshes, atlas pages and
 * errors that come out.
 */
#include "engine/text/TextLayout.h"

#include "engine/platform/testing/TemporaryFolder.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/storage/Bundle.h"
#include "engine/storage/Storage.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"
#include "support/EngineTest.h"

#include <fstream>

namespace vesper {
namespace {

/// Ten units to the em and twelve to the line, with every glyph an em wide.
BitmapFont squareFont() {
    BitmapFont::Glyphs glyphs;
    // The letter z is left out on purpose for the test of missing glyphs. Digits are absent too,
    // yet the plain reading of a colour tag below still keeps them in the layout.
    for (const char32_t character : std::u32string_view(U"abcdefgh <>=#/lor鐘の音「」。"))
        glyphs[character].advance = 10;
    return {{.size = 10, .lineHeight = 12, .ascent = 8}, glyphs, nullptr};
}

const BitmapFont font = squareFont();

TextLayout layOut(std::string_view text, const TextStyle& style, Vec2 box) {
    return layOutText(Paragraphs(text, font, style.richText), font, style, Rect::fromCorners({0, 0}, box));
}

/// What is drawn, with a bar wherever the baseline changes.
std::string drawn(const TextLayout& layout) {
    std::u32string text;
    for (std::size_t i = 0; i < layout.characters.size(); ++i) {
        // Compares neighbouring characters, so an empty line adds no bar of its own: it has no
        // character to compare.
        if (i > 0 && layout.characters[i].origin.y != layout.characters[i - 1].origin.y) text += U'|';
        text += layout.characters[i].character;
    }
    return encodeUtf8(text);
}

TEST(Utf8, RoundTripsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(decodeUtf8("aé鐘🔔"), U"aé鐘🔔");
    EXPECT_EQ(encodeUtf8(U"aé鐘🔔"), "aé鐘🔔");
    for (const char* bad : {"\x80z", "\xC0\x80z", "\xE9\x90z", "\xED\xA0\x80z", "\xF4\x90\x80\x80z", "\xFFz"}) {
        // Each malformed byte becomes one U+FFFD, so four bad bytes before the z give four of
        // them. The z shows that decoding picks up again right after the damage.
        EXPECT_EQ(decodeUtf8(bad), std::u32string(std::string_view(bad).size() - 1, 0xFFFD) + U'z');
    }
}

// Four characters fit into a width of 40. Spaces at a break vanish, and a word longer than the
// line is split. A closing mark may not begin a line, so it takes the character before it along,
// and an opening bracket may not end one.
TEST(TextLayouts, WrapByUnicodeRules) {
    const struct {
        const char *text, *lines;
    } cases[] = {
        {"ab cd efgh", "ab|cd|efgh"}, {"abcd   ef", "abcd|ef"},          {"abcdefg", "abcd|efg"},
        {"a\r\nb\nc", "a|b|c"},       {"鐘の音の。鐘", "鐘の音|の。鐘"}, {"鐘の音「鐘」", "鐘の音|「鐘」"},
    };
    for (const auto& c : cases) EXPECT_EQ(drawn(layOut(c.text, {.fontSize = 10}, {40, 100})), c.lines);
}

// The trailing space does not count, so the text is 20 wide and starts at 0, 40 or 80. The
// baseline lies 9 below the top of its line of 12, which gives 100 - 9, 56 - 9 and 12 - 9.
TEST(TextLayouts, AlignInTheBox) {
    const std::pair<TextAnchor, Vec2> cases[] = {
        {TextAnchor::UpperLeft, {0, 91}}, {TextAnchor::MiddleCenter, {40, 47}}, {TextAnchor::LowerRight, {80, 3}}};
    for (const auto& [alignment, origin] : cases) {
        EXPECT_EQ(layOut("ab ", {.fontSize = 10, .alignment = alignment}, {100, 100}).characters.at(0).origin, origin);
    }
}

TEST(TextLayouts, TruncateOrShrinkAndSayWhenTheyOverflow) {
    // Two lines take 24 of the 25 units and a third would need 36, so the last word is dropped and
    // the layout reports it.
    const TextLayout cut = layOut("ab cd ef", {.fontSize = 10}, {20, 25});
    EXPECT_EQ(drawn(cut), "ab|cd");
    EXPECT_TRUE(cut.overflows);
    // The line height of 12 exceeds the box, but a single line is not reported for that.
    EXPECT_FALSE(layOut("ab", {.fontSize = 10}, {20, 10}).overflows);
    EXPECT_TRUE(
        layOut("abc", {.fontSize = 10, .horizontalOverflow = HorizontalWrapMode::Overflow}, {20, 10}).overflows);

    const TextStyle fitting{.bestFit = true, .minSize = 4, .maxSize = 30};
    // At 20 the text fills the width of 100 in one line. At 21 it would need 105, wrap, and reach
    // a height of 50.4 in a box of 44.
    EXPECT_EQ(layOut("ab cd", fitting, {100, 44}).fontSize, 20);
    EXPECT_EQ(layOut("abcdefgh", fitting, {40, 500}).fontSize, 5) << "shrinks before it splits a word";
    // Even the smallest size of 4 leaves the word 32 wide.
    EXPECT_TRUE(layOut("abcdefgh", fitting, {8, 8}).overflows);
}

TEST(TextLayouts, FitTheirPreferredSize) {
    const TextStyle style{.fontSize = 17};
    // The closing newline counts as an empty third line.
    const Paragraphs text("ab cde\nf\n", font, false);
    const float width = preferredTextWidth(text, style);
    EXPECT_EQ(width, 6 * 17);
    EXPECT_FLOAT_EQ(preferredTextHeight(text, font, style, width), 3 * 17 * 1.2f);
    // One unit less than the preferred width makes the first line wrap, which adds a fourth.
    EXPECT_FLOAT_EQ(preferredTextHeight(text, font, style, width - 1), 4 * 17 * 1.2f);
}

TEST(TextLayouts, ReadColourTagsOnlyWhenAskedAndReportMissingGlyphs) {
    const char* text = "<color=#ff0000>a</color>b";
    const TextLayout rich = layOut(text, {.fontSize = 10, .richText = true}, {999, 99});
    EXPECT_EQ(drawn(rich), "ab");
    EXPECT_EQ(rich.characters[0].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(rich.characters[1].color, Color32{});
    EXPECT_EQ(drawn(layOut(text, {.fontSize = 10}, {999, 99})), text);
    // A missing glyph is listed once however often it occurs, and the newline is not taken for
    // one.
    EXPECT_EQ(Paragraphs("azaz\n", font, false).missingGlyphs(), U"z");
}

class DynamicFonts : public EngineTest {
protected:
    AssetPtr<Font> regular = engine().get<Storage>().find<Font>("Regular");
};

TEST_F(DynamicFonts, FallBackAndRasteriseAtThePixelSize) {
    EXPECT_TRUE(regular->advance(U'钟'));
    EXPECT_FALSE(regular->advance(U'🔔'));
    // Asking for advances must leave the atlas page untouched; drawing into it waits until a mesh
    // is filled.
    EXPECT_EQ(engine().get<GlyphAtlas>().page()->revision(), 0u);

    const PlacedCharacter bell[] = {{U'鐘'}};
    for (const float pixelsPerUnit : {0.75f, 2.f}) {
        Mesh mesh;
        const auto page = regular->fillMesh(mesh, bell, 40, pixelsPerUnit);
        // The first two vertices span the quad's width. In units it stays near 40 at either scale,
        // while the texels follow the scale: a quad exactly 40 wide would take 30 texels at 0.75
        // and 80 at 2.
        const float units = mesh.vertices.at(1).position.x - mesh.vertices[0].position.x;
        const float texels = (mesh.vertices[1].uv0.x - mesh.vertices[0].uv0.x) * static_cast<float>(page->width());
        EXPECT_NEAR(units, 40, 4);
        EXPECT_NEAR(texels, units * pixelsPerUnit, 0.01);
    }
}

TEST(FontFaces, AMissingOrDamagedFileIsAStorageError) {
    const TemporaryFolder folder;
    const std::string damaged = folder.path() + "/damaged.otf";
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement, before a face reads it.
    std::ofstream(damaged) << "OTTO and then nothing a font would have";
    for (const std::string& file : {folder.path() + "/missing.otf", damaged}) {
        // Constructing the face must not throw; the error comes with each use.
        FontFace face(file, 0);
        EXPECT_THROW(face.check(), StorageError) << file;
        EXPECT_THROW(face.advance(U'a'), StorageError) << file;
        // It is tried again, not left half open.
        EXPECT_THROW(face.rasterise(U'a', 20), StorageError) << file;
    }
}

TEST_F(DynamicFonts, ATextTooLargeForThePageGetsAFreshOneAndLeavesTheOldAlone) {
    Mesh mesh;
    std::vector<PlacedCharacter> characters{{U'a'}};
    const auto first = regular->fillMesh(mesh, characters, 200, 1);
    // Adds 59 different characters to the one already there, each needing its own glyph at 200
    // pixels.
    for (char32_t character = U'一'; characters.size() < 60; ++character) characters.push_back({character});
    const auto second = regular->fillMesh(mesh, characters, 200, 1);
    EXPECT_NE(first, second);
    // The mesh is used for the second time, so this also shows that filling replaces its contents:
    // 240 vertices, where appending would give 244.
    EXPECT_EQ(mesh.vertices.size(), 4 * characters.size());
}

}  // namespace
}  // namespace vesper
