/*
 * Tests the markup for readings and the line breaking without an engine. Markup passes through
 * RubyText, which strips the tags and notes which characters each reading belongs to; the stripped
 * text and those groups then go to the cache, which breaks lines and places vertices. The groups
 * count characters of the stripped text, so the two must come from the same call. Widths are easy
 * to follow, as each glyph of the grid font is 10 units wide.
 */
#include "engine/text/Utf8.h"
#include "ui/text/CustomTextCache.h"
#include "ui/text/GridFont.h"

#include <gtest/gtest.h>

namespace vesper {
namespace {

using Groups = std::vector<RubyText::Group>;

TEST(RubyMarkup, IsStrippedAndRecorded) {
    const struct {
        const char* text;
        const char32_t* stripped;
        Groups groups;
    } cases[] = {
        {"a<ruby=かね>鐘楼</ruby>の音", U"a鐘楼の音", {{1, 2, U'鐘', U"かね"}}},
        {"<ruby=a>b</ruby><ruby=c>d</ruby>", U"bd", {{0, 0, U'b', U"a"}, {1, 1, U'd', U"c"}}},
        {"<ruby=a>b>c</ruby>", U"b>c", {{0, 2, U'b', U"a"}}},
        {"<ruby=a></ruby><ruby=>b</ruby>c", U"bc", {}},
        {"<ruby=a>b\n</ruby><ruby=c>d</ruby>", U"<ruby=a>b\n</ruby>d", {{17, 17, U'd', U"c"}}},
        {"<ruby=a</ruby>", U"<ruby=a</ruby>", {}},
    };
    // One object reads all the cases, so groups left over from the one before would show.
    RubyText ruby;
    for (const auto& c : cases) {
        // A group holds the first and last index of its base. An empty base or reading loses its
        // tags and makes no group. A base with a line feed is not taken as markup: its 17
        // characters stay, and the d after them has index 17.
        EXPECT_EQ(ruby.readRuby(c.text), c.stripped) << c.text;
        EXPECT_EQ(ruby.groups(), c.groups) << c.text;
    }
}

class RubyLayout : public testing::Test {
protected:
    /// The lines that are drawn, with bars between them.
    std::string lines(std::string_view markup) {
        const std::u32string text = ruby.readRuby(markup);
        settings.rubyGroups = ruby.groups();
        divisor = cache.createDispLines(text, settings);
        std::u32string joined;
        for (int i = 0; i < cache.getLineMax(); ++i) {
            const auto& line = cache.lineInfos()[i];
            // The end index is that of the last character in the line, hence the 1.
            joined += (i > 0 ? U"|" : U"") + text.substr(line.startIndex, line.endIndex - line.startIndex + 1);
        }
        return encodeUtf8(joined);
    }

    // Declared before the settings, which hold a bare pointer to it.
    AssetPtr<BitmapFont> font = gridFont();
    CustomTextGenerationSetting settings{
        .font = font.get(), .style = {.minSize = 5, .maxSize = 20}, .extents = {40, 200}};
    RubyText ruby;
    CustomTextCache cache;
    float divisor = 0;
};

TEST_F(RubyLayout, KeepsBasesAndWordsWhole) {
    // Four glyphs fill a line of 40. A base that does not fit moves on whole, and one wider than a
    // line gets a line to itself. Spaces at a break are dropped, while a line feed stays at the
    // end of its line.
    const std::pair<std::string_view, const char*> cases[] = {
        {"鐘の音鐘の音", "鐘の音鐘|の音"},
        {"鐘の音<ruby=かね>鐘楼</ruby>の", "鐘の音|鐘楼の"},
        {"a<ruby=かね>bcdefg</ruby>h", "a|bcdefg|h"},
        {"<ruby=かね>bcdefg</ruby>", "bcdefg"},
        {"ab  cde f", "ab|cde|f"},
        {"a b\nc", "a b\n|c"},
        {"aZb", "aZ|b"},
        {"a Zb", "a Zb"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(lines(text), expected);
    // The text ends at a null character, which still belongs to the line.
    EXPECT_EQ(lines(std::string_view("a b\0cd", 6)), std::string("a b\0", 4));
}

TEST_F(RubyLayout, BestFitShrinksBeforeItWraps) {
    settings.style.bestFit = true;
    // The divisor is the font's size over the size used. One letter grows to the maximum, 10 / 20
    // = 0.5; six need 60 / 40 = 1.5; ten would need 2.5 but stop at the minimum size of 5, where
    // eight fit in a line.
    const std::tuple<const char*, const char*, float> cases[] = {
        {"a", "a", 0.5f}, {"abcdef", "abcdef", 1.5f}, {"abcdefghab", "abcdefgh|ab", 2}};
    for (const auto& [text, expected, expectedDivisor] : cases) {
        EXPECT_EQ(lines(text), expected);
        EXPECT_EQ(divisor, expectedDivisor) << text;
    }
}

TEST_F(RubyLayout, DrawsOnlyTheLinesThatFit) {
    settings.extents.y = 22;
    EXPECT_EQ(lines("a\nb"), "a\n|b");
    EXPECT_FALSE(cache.overflows());
    // A reading anywhere makes every line taller, so the second line no longer fits either.
    EXPECT_EQ(lines("a\nb\n<ruby=a>c</ruby>"), "a\n");
    EXPECT_TRUE(cache.overflows());
    EXPECT_FALSE(cache.findBase(ruby.groups()[0]));
    settings.extents.y = 9;
    EXPECT_EQ(lines("a"), "");
}

TEST_F(RubyLayout, AlignsAndTakesTheColourCodeOutOfThePlace) {
    settings.pivot = {1, 1};
    settings.style.alignment = TextAnchor::LowerRight;
    settings.kerning = 1;
    lines("ac");
    // The origin is the top-right corner. Two glyphs and the kerning between them take 21 units,
    // the second one alone 10, and the same 3 is added to both.
    EXPECT_EQ(cache.verts()[0].vertex.position, Vec2(-21 + 3, -200 + 9));
    EXPECT_EQ(cache.verts()[4].vertex.position.x, -10 + 3);
    EXPECT_EQ(cache.verts()[4].colorCode, 2);
}

}  // namespace
}  // namespace vesper
