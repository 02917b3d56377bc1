/*
 * Writes small SVG and YAML sources into a temporary folder, has composePictures turn the folder
 * into pictures, and checks their fields, text and pixels, or the error that is thrown. Each test
 * passes compose() a map from relative path to file text, so a whole content folder fits in one
 * expression. The pixel checks hand a composed picture to rasterise and compare bytes in the order
 * red, green, blue, alpha, from the top row down.
 */
#include "bake/pictures/Pictures.h"

#include "engine/platform/testing/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>

namespace vesper::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Sources = std::map<std::string, std::string>;

std::vector<Picture> compose(const Sources& sources) {
    const TemporaryFolder folder;
    for (const auto& [name, text] : sources) {
        const std::filesystem::path file = std::filesystem::path(folder.path()) / name;
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // composePictures reads the folder.
        std::ofstream(file) << text;
    }
    return composePictures(folder.path());
}

/// A picture one pixel wide and two tall, whose body begins on the second line.
std::string svg(const std::string& body, const std::string& attributes = "") {
    return "<svg width='1' height='2' " + attributes + ">\n" + body + "</svg>";
}

TEST(Pictures, ReadsMeasuresAndDrawsPremultipliedFromTheTop) {
    const auto pictures = compose({{"ui/Dot.svg", svg("<rect width='1' height='1' fill='#f00' opacity='.2'/>",
                                                      "data-pivot='0.25 0' data-border='1 2 3 4' data-ppu='50'")}});
    ASSERT_EQ(pictures.size(), 1u);
    const Picture& dot = pictures[0];
    EXPECT_EQ(dot.group + "/" + dot.name, "ui/Dot");
    EXPECT_THAT((std::array{dot.pivotX, dot.pivotY, dot.pixelsPerUnit}), ElementsAre(.25f, 0, 50));
    EXPECT_THAT(dot.border, ElementsAre(1, 2, 3, 4));
    // Opacity .2 gives an alpha of 0.2 * 255 = 51, and premultiplying scales the full red to 51 as
    // well. The rectangle covers only the upper pixel, so the last four bytes stay zero.
    EXPECT_THAT(rasterise(dot), ElementsAre(51, 0, 0, 51, 0, 0, 0, 0));
}

TEST(Pictures, APartTakesItsGradientAlongAndIsRecolouredForEachUse) {
    const auto pictures = compose({
        {"a/_parts.svg", svg("<palette id='Blue' tint='#00f'/><circle id='unused'/>"
                             "<linearGradient id='paint'><stop stop-color='var(--tint, #0f0)'/></linearGradient>"
                             "<rect id='dot' width='1' height='1' fill='url(#paint)'/>")},
        {"b/Pair.svg", svg("<use href='../a/_parts.svg#dot'/>"
                           "<use href='../a/_parts.svg#dot' y='1' data-palette='../a/_parts.svg#Blue'/>")},
        {"b/Whole.svg", svg("<use href='Pair.svg' data-set='tint=#f00'/>")},
    });
    // Three files make two pictures: the one whose name starts with an underscore only lends its
    // parts.
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_THAT(pictures[0].svg, testing::Not(HasSubstr("circle")));
    // The first use sets no tint and falls back to the gradient's #0f0; the second, one pixel
    // lower, takes #00f from the palette.
    EXPECT_THAT(rasterise(pictures[0]), ElementsAre(0, 255, 0, 255, 0, 0, 255, 255));
    // The tint set from outside reaches the dot that has none of its own, but the palette on the
    // inner use wins over it, so the lower pixel stays blue.
    EXPECT_THAT(rasterise(pictures[1]), ElementsAre(255, 0, 0, 255, 0, 0, 255, 255));
}

TEST(Pictures, ARecipeDrawsEveryCombination) {
    const auto pictures = compose({
        {"a/_rig.svg", svg("<use href='#var(--row)'/><defs>"
                           "<rect id='Top' width='1' height='1' fill='var(--tint)'/>"
                           "<rect id='Low' y='1' width='1' height='1' fill='var(--tint)'/></defs>")},
        {"a/recipes.yaml",
         "- {name: var(--row)_var(--tint), draw: _rig.svg, each: {row: [Top, Low], tint: [red, blue]}}"},
    });
    std::vector<std::string> names;
    for (const Picture& picture : pictures) names.push_back(picture.name);
    // The last list varies fastest: both tints of Top come before those of Low.
    ASSERT_THAT(names, ElementsAre("Top_red", "Top_blue", "Low_red", "Low_blue"));
    EXPECT_THAT(rasterise(pictures[3]), ElementsAre(0, 0, 0, 0, 0, 0, 255, 255));
}

TEST(Pictures, MistakesNameTheirFileAndLine) {
    const struct {
        Sources sources;
        const char* message;
    } cases[] = {
        {{{"a/A.svg", svg("<g>")}}, "A.svg:2: "},
        {{{"a/A.svg", svg("<use href='#gone'/>")}}, "A.svg:2: unknown reference '#gone'"},
        {{{"a/A.svg", svg("<g fill='url(_gone.svg#x)'/>")}}, "A.svg:2: unknown reference '_gone.svg#x'"},
        {{{"a/A.svg", svg("<use href='_b.svg#x'/>")}, {"a/_b.svg", svg("\n<g id='x' fill='var(--hair)'/>")}},
         "_b.svg:3: unknown variable 'hair'"},
        {{{"a/A.svg", svg("<g id='x'><use href='#x'/></g>")}}, "A.svg:2: '#x' is drawn inside itself"},
        {{{"a/A.svg", svg("<g id='x'/><g id='x'/>")}}, "A.svg:2: the id 'x' is used twice"},
        {{{"a/A.svg", svg("<g fill='red' fill='blue'/>")}}, "A.svg:2: fill is given twice"},
        {{{"a/A.svg", "<svg width='4'/>"}}, "A.svg:1: height must be"},
        {{{"a/A.svg", svg("", "data-pivot='1'")}}, "A.svg:1: data-pivot takes 2"},
        {{{"a/A.svg", svg("")}, {"b/A.svg", svg("")}}, "b/A.svg:1: the picture 'A' is also made by"},
        {{{"a/r.yaml", "\n- {name: A, draw: _gone.svg, each: {}}"}}, "r.yaml:2: unknown reference '_gone.svg'"},
        {{{"a/r.yaml", "- {name: A, drew: _b.svg, each: {}}"}}, "r.yaml:1: a recipe has exactly"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { compose(c.sources); }, ThrowsMessage<std::runtime_error>(HasSubstr(c.message)));
    }
}

}  // namespace
}  // namespace vesper::bake
