/*
 * Bakes one font for two languages and checks that each version holds its own characters and not
 * the other's. The texts are put straight into the bake instead of being read from files, and the
 * engine then finds the results through its storage. The two font files must be installed at the
 * paths given.
 */
#include "bake/Steps.h"
#include "engine/EngineTypes.h"
#include "engine/platform/testing/TestPlatform.h"
#include "engine/storage/Storage.h"
#include "engine/text/BitmapFont.h"

#include <gmock/gmock.h>

namespace vesper::bake {
namespace {

TEST(Fonts, HoldTheCharactersOfTheirLanguagesAndRefuseThoseWithoutGlyphs) {
    TestPlatform platform;
    const fs::path content = fs::path(platform.dataFolder()) / "content";
    platform.settings().assetsFolder = platform.dataFolder() + "/out";
    writeFile(content / "theme.yaml", "values:");
    writeFile(content / "bundles.yaml", "places:");
    writeFile(content / "fonts.yaml", R"(
faces:
  Mplus: {file: /usr/share/fonts/opentype/mplus/Mplus1-Medium.otf}
  Noto: {file: /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc, index: 2}
lineHeight: 1.25
ascent: 0.88
fonts:
  Story: {bitmapSize: 20, faces: [Mplus], replacements: {zh-Hans: [Noto]}}
)");
    TypeRegistry types;
    registerEngineTypes(types);
    Engine running(platform, types);
    Bake bake({{content}, platform.settings().assetsFolder, content / "cache"}, types);
    bake.texts = {{.language = "ja", .text = "鐘\n🔔", .origin = bake.originOf(content / "bell.ja.xml", 7)},
                  {.language = "zh-Hans", .text = "钟"}};
    bakeFonts(bake);
    writeBundles(bake);
    // Exactly one problem: the bell emoji has no glyph in Mplus, and the report names the origin
    // given with the text. The line break beside it is not reported.
    EXPECT_THAT(bake.problems(), testing::ElementsAre(testing::ContainsRegex("bell.ja.xml:7.*U\\+1F514")));

    const auto japanese = running.get<Storage>().find<BitmapFont>("Story");
    const auto chinese = running.get<Storage>().find<BitmapFont>("Fonts/zh-Hans/Story");
    // A full-width character advances by the bitmap size of 20.
    EXPECT_EQ(japanese->advance(U'鐘'), 20);
    // The space is there though neither text has one.
    EXPECT_TRUE(japanese->glyph(U' ') && japanese->glyph(U'\n') && chinese->glyph(U'钟'));
    EXPECT_FALSE(japanese->glyph(U'钟') || chinese->glyph(U'鐘'));
}

}  // namespace
}  // namespace vesper::bake
