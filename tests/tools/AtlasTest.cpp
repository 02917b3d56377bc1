/*
 * Checks how pictures are divided into sheets, and that a trimmed picture still lands in its right
 * place. The pictures are small SVG texts; the second test packs them and draws the page offscreen
 * to read back single pixels.
 */
#include "bake/atlas/Sheet.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Texture.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace vesper::bake {
namespace {

Picture picture(std::string name, std::string group, int size, std::string_view body = {}) {
    return {
        .name = std::move(name),
        .group = std::move(group),
        .svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">{1}</svg>)", size, body),
        .width = size,
        .height = size};
}

TEST(Atlas, GroupsShareSheetsAndLargePicturesStandAlone) {
    const Picture pictures[] = {picture("A", "ui", 64), picture("Sky", "ui", 1200), picture("B", "map", 64),
                                picture("C", "ui", 64)};
    const std::vector<Sheet> sheets = planSheets(pictures);
    // One sheet for A and C, one for B, and one for Sky, which at 1200 is too large to share.
    ASSERT_EQ(sheets.size(), 3u);
    // Sheets point into `pictures`, so the array must outlive them.
    EXPECT_EQ(sheets[0].pictures, (std::vector{&pictures[0], &pictures[3]}));
}

TEST(Atlas, TrimmedPicturesAreDrawnInPlaceAndDoNotBleed) {
    const Picture pictures[] = {
        picture("Corner", "ui", 100, R"(<rect x="70" y="10" width="20" height="20" fill="#f00" opacity=".6"/>)"),
        picture("Full", "ui", 8, R"(<rect width="8" height="8" fill="#0f0"/>)"), picture("Blank", "ui", 50)};
    PackedSheet packed = packSheet(planSheets(pictures).at(0));
    ASSERT_EQ(packed.pages.size(), 1u);
    // The red square fills just 20 of 100 rows, so a lower page shows that empty margins were cut.
    EXPECT_LT(packed.pages[0].pixels.height, pictures[0].height);

    Mesh mesh;
    packed.sprites[0].sprite.addQuad(mesh, {0, 0, 100, 100}, {});
    packed.sprites[1].sprite.addQuad(mesh, {100, 0, 100, 100}, {});
    DrawList list;
    list.begin({200, 100}, Color::black());
    list.add(mesh, std::make_shared<Texture>(packed.pages[0].pixels), {});
    const Pixels screen = OffscreenTarget().draw(list);
    // Opacity .6 over black gives 0.6 * 255 = 153. The square starts at (70, 10), so (69, 9) must
    // stay black.
    EXPECT_EQ(screen.at(70, 10), (Color32{153, 0, 0, 255}));
    EXPECT_EQ(screen.at(69, 9), (Color32{0, 0, 0, 255}));
    // The 8-pixel picture is stretched to 100, and even its corner must be pure green.
    EXPECT_EQ(screen.at(100, 0), (Color32{0, 255, 0, 255}));
}

}  // namespace
}  // namespace vesper::bake
