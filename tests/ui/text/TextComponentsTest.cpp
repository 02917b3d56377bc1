/*
 * Looks at finished text components through the meshes they produce, with the grid font where
 * positions are to be reckoned and a dynamic font where an effect draws the outline. A plain glyph
 * is a quad of four vertices, while an outlined one is drawn nine times with six vertices a time,
 * and counting vertices shows what has been drawn. Some tests switch the canvas off while they set
 * a text up, because fonts and presets are applied when the component wakes.
 */
#include "GameTypes.h"
#include "assets/locale/I18N.h"
#include "engine/core/JsonFields.h"
#include "engine/scene/Template.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "support/EngineTest.h"
#include "ui/text/GridFont.h"
#include "ui/text/NameText.h"
#include "ui/text/NumberImageText.h"
#include "ui/text/OutlineCustom.h"
#include "ui/text/TextPropertyOverrider.h"

namespace vesper {
namespace {

class TextComponents : public EngineTest {
protected:
    TextComponents() : EngineTest(registerGameTypes, "test-assets") { canvas->add<Canvas>(); }

    /// Its origin is the top-left corner of its box.
    Ref<TextCustom> addText(AssetPtr<Font> font, std::string content, int size = 10) {
        const Ref<Object> object = Object::create("Text", canvas);
        object->transform().setPivot({0, 1});
        object->transform().setSize({40, 2000});
        const Ref<TextCustom> text = object->add<TextCustom>();
        text->setFont(std::move(font));
        text->setFontSize(size);
        text->setMinSize(1);
        text->setText(std::move(content));
        return text;
    }
    static AssetPtr<Font> regular() { return engine().get<Storage>().find<Font>("Regular"); }
    // Corners 3 and 1 are opposite each other, so they are enough for the rectangle. An index past
    // the end throws instead of reading beyond the mesh.
    static Rect quad(const Mesh& mesh, std::size_t index) {
        return Rect::fromCorners(mesh.vertices.at(4 * index + 3).position, mesh.vertices.at(4 * index + 1).position);
    }

    Ref<Object> canvas = Object::create("Canvas");
};

TEST_F(TextComponents, AReadingStaysOverItsBaseAfterDroppedCharacters) {
    const auto text = addText(gridFont(), "ab  cde\n<ruby=かね>鐘楼</ruby>の");
    const Mesh& mesh = text->mesh();
    // Eight letters and two characters of the reading. The spaces are dropped at the break and the
    // line feed has no glyph, so the base starts at quad 5 and the reading comes after all of the
    // text, at quad 8.
    ASSERT_EQ(mesh.vertices.size(), 4u * 10);
    const Rect first = quad(mesh, 5), reading = quad(mesh, 8);
    EXPECT_FLOAT_EQ(reading.width, 5);
    // The reading is half as large and centred: 10 units over a base of 20. Its first character
    // covers 5 to 10 and so ends where the first character of the base does.
    EXPECT_FLOAT_EQ(reading.right(), first.right() + AbstractTextCache::X_POSITION_OFFSET);
    EXPECT_NEAR(reading.bottom(), first.top(), 1e-3);
}

TEST_F(TextComponents, EveryTagIsStrippedButOnlySoManyReadingsAreDrawn) {
    std::string markup;
    for (int i = 0; i < 100; ++i) markup += "<ruby=a>b</ruby>";
    // All of the hundred bases are drawn, but only 32 readings.
    EXPECT_EQ(addText(gridFont(), markup)->mesh().vertices.size(), 4u * (100 + 32));
}

TEST_F(TextComponents, ABaseWithoutAGlyphLosesOnlyItsOwnReading) {
    const auto text = addText(gridFont(), "<ruby=aa>Z</ruby><ruby=a>b</ruby>");
    // What is left is the b with its reading. The missing glyph is reported once.
    EXPECT_EQ(text->mesh().vertices.size(), 4u * 2);
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(TextComponents, PreferredSizesOfABitmapFont) {
    const auto text = addText(gridFont(), "ab\n<ruby=a>cde</ruby>", 20);
    text->transform().setSize({100, 100});
    // Glyphs are 20 wide at this size, and the longer line has three.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 60.1f);
    // Both lines get room for a reading, although only the second has one.
    EXPECT_FLOAT_EQ(text->preferredHeight(), 2 * (18 + 10 + 5) + 0.2f);
}

TEST_F(TextComponents, BitmapVerticesCarryTheOutlineAndTheThicknesses) {
    const auto text = addText(gridFont(), "c");
    text->setMainThickness(2);
    text->setOutlineType(TextCustom::OUTLINE_TYPE::OUTLINE);
    text->setOutlineColor({1, 0.5f, 0.25f, 1});
    text->setOutlineThickness(0.5f);
    text->setRendererColor({0.5f, 1, 1, 1});
    EXPECT_EQ(text->mesh().vertices.size(), 54u);
    const Vertex body = text->mesh().vertices.back();
    EXPECT_EQ(body.color, Color32{});
    EXPECT_EQ(body.uv1, Vec2(1, 2));
    EXPECT_EQ(body.normal, glm::vec3(0.5f, 0.5f, 0.25f));
    EXPECT_EQ(body.tangent, glm::vec4(1.5f, 0.5f, 1, 0));

    text->transform().setLocalScale(Vec2(2));
    // No setter is called here. The frame has to notice the new scale and build the mesh again,
    // with the first number of the normal halved.
    step();
    EXPECT_EQ(text->mesh().vertices.back().normal.x, 0.25f);
}

TEST_F(TextComponents, ADynamicFontIsOutlinedByAnEffect) {
    const auto text = addText(regular(), "a", 30);
    text->setOutlineThickness(0.5f);
    text->setOutlineType(TextCustom::OUTLINE_TYPE::OUTLINE);
    text->setAlpha(0.2f);
    // A copy, as the mesh is built again further down.
    const std::vector<Vertex> vertices = text->mesh().vertices;
    ASSERT_EQ(vertices.size(), 54u);
    // The text itself is the last of the nine copies and starts at vertex 48. A thickness of 0.5
    // becomes 1.5 units at font size 30.
    EXPECT_NEAR(vertices[6].position.y - vertices[48].position.y, 1.5f, 1e-4);
    // The outline follows the alpha of the text: 0.2 of 255 is 51.
    EXPECT_EQ(vertices[0].color, (Color32{0, 0, 0, 51}));

    text->setOutlineType(TextCustom::OUTLINE_TYPE::NONE);
    const auto onBitmap = addText(gridFont(), "a")->object().add<OutlineCustom>();
    const auto onNoText = canvas->add<OutlineCustom>();
    step();
    EXPECT_EQ(text->mesh().vertices.size(), 4u);
    // The effect removes itself from a text with a bitmap font and from an object without a text.
    EXPECT_FALSE(onBitmap || onNoText);
}

TEST_F(TextComponents, ChineseTextsWakeWithTheirOwnFonts) {
    I18N::setApplicationLanguage(LanguageType::ChineseTraditional);
    // The text must not wake before it has its font, since waking is when the font is exchanged
    // for that of the language.
    canvas->setActive(false);
    const auto text = addText(regular(), "鐘");
    canvas->setActive(true);
    EXPECT_EQ(text->font(), engine().get<Storage>().find<Font>("Fonts/zh-Hant/Regular"));
}

TEST_F(TextComponents, OwnValuesHoldOverThePresetAndThePresetOverTheText) {
    canvas->setActive(false);
    const auto text = addText(regular(), "a", 30);
    const auto overrider = text->object().add<TextPropertyOverrider>();
    overrider->defaultProperty = engine().get<Storage>().find<TextOverriddenProperty>("TextPreset_Outlined");
    // Only the thickness is given as the overrider's own value. The outline colour then comes from
    // the preset, and the size, which neither changes, stays that of the text.
    ASSERT_TRUE(parseRecord(R"({"outlineThickness": 0.5})", overrider->priorParam));
    canvas->setActive(true);
    EXPECT_EQ(text->fontSize(), 30);
    EXPECT_FLOAT_EQ(text->object().get<OutlineCustom>()->thickness(), 1.5f);
    EXPECT_NE(text->outlineColor(), Color::black());
}

TEST_F(TextComponents, PictureNumbersKeepTheirNewestImagesAndShareTheirColour) {
    const auto number =
        engine().get<Storage>().find<Template>("TestNumber")->instantiate(canvas)->get<NumberImageText>();
    number->setValue(-12);
    step();
    const auto images = number->object().getAllInChildren<Image>();
    // One image each for the sign and the two digits.
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0]->sprite()->name(), "Digit_Minus");

    number->setValue(7);
    number->setColor(Color::black());
    step();
    // One digit is needed now. The last image is kept and gets a new sprite, while the two before
    // it are destroyed.
    EXPECT_FALSE(images[0] || images[1]);
    EXPECT_EQ(images[2]->sprite()->name(), "Digit_7");
    EXPECT_EQ(images[2]->color(), Color::black());
}

TEST_F(TextComponents, ANameTextFollowsRenames) {
    const auto text = addText(regular(), "");
    const auto name = text->object().add<NameText>();
    name->setTarget(canvas);
    name->setUpdateAlways(true);
    step();
    canvas->setName("Belfry");
    // The name is read again during the frame, as the text is set to update always.
    step();
    EXPECT_EQ(text->text(), "Belfry");
}

}  // namespace
}  // namespace vesper
