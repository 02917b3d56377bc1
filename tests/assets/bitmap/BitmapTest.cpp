/*
 * Pins down how `Bitmap` reads, blends, resamples and encodes pixels, on pictures small enough to
 * work out by hand. `reds` builds a picture from its red values alone and `redsOf` turns a result
 * back into such a list, so a whole picture can be compared at once. Rows run from the bottom up:
 * `reds(2, {1, 2, 3, 4})` has 1 and 2 below, 3 and 4 above.
 */
#include "assets/bitmap/Bitmap.h"

#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace vesper {
namespace {

using enum Bitmap::Interpolation;
using BitmapTest = EngineTest;

/// An opaque picture with these reds, bottom row first.
Bitmap reds(std::uint32_t width, const std::vector<float>& values) {
    std::vector<Color> pixels;
    for (const float value : values) pixels.push_back({value, 0, 0, 1});
    return {pixels, width, static_cast<std::uint32_t>(values.size()) / width};
}

std::vector<float> redsOf(const Bitmap& bitmap) {
    std::vector<float> values;
    for (const Color color : bitmap.pixels()) values.push_back(color.r);
    return values;
}

TEST_F(BitmapTest, EdgesAndClipping) {
    const Bitmap bitmap = reds(2, {1, 2, 3, 4});
    const Color outside{9, 0, 0, 1};
    // Without a colour for the outside, `get` clamps to the nearest pixel, so (-1, 5) reads (0,
    // 1).
    EXPECT_EQ(bitmap.get(-1, 5).r, 3);
    EXPECT_EQ(bitmap.get(2, 0, outside), outside);
    // With `at`, (2, 0) is index 2, which is the first pixel of the next row.
    EXPECT_EQ(bitmap.at(2, 0).r, 3);
    EXPECT_THROW(bitmap.at(-1, 0), std::out_of_range);
    EXPECT_THROW(Bitmap(0, 0).get(0, 0), std::out_of_range);
    // Columns 1 and 2 of both rows are taken; column 2 lies outside, hence the 9s.
    EXPECT_EQ(redsOf(bitmap.clip(Rect{1, 0.5f, 2.5f, 2}, outside)), (std::vector<float>{2, 9, 4, 9}));
    EXPECT_EQ(redsOf(bitmap.clipFromTopLeft(0, 0, 2, 1, outside)), (std::vector<float>{3, 4}));
}

TEST_F(BitmapTest, Blends) {
    const Color halfRed{1, 0, 0, 0.5f};
    const Color gray{0.5f, 0.5f, 0.5f, 1};
    const Color hidden{1, 1, 1, 0};
    // Half of red over gray gives 1 * 0.5 + 0.5 * 0.5 = 0.75. Onto a hidden destination, alpha
    // blending leaves the source as it is, while adding leaves nothing.
    const struct {
        Bitmap::BlendFunc func;
        Color src, dst, result;
    } cases[] = {
        {Bitmap::alphaBlendFunc, halfRed, gray, {0.75f, 0.25f, 0.25f, 1}},
        {Bitmap::alphaBlendFunc, halfRed, hidden, halfRed},
        {Bitmap::alphaBlendFunc, hidden, hidden, Color::clear()},
        {Bitmap::addFunc, halfRed, gray, {1, 0.5f, 0.5f, 1}},
        {Bitmap::addFunc, halfRed, hidden, Color::clear()},
        {Bitmap::multiplyFunc, halfRed, gray, {0.5f, 0.25f, 0.25f, 1}},
        {Bitmap::multiplyFunc, hidden, gray, gray},
    };
    for (const auto& c : cases) {
        Bitmap bitmap(std::vector(60, c.dst), 2, 30);
        bitmap.blend(Bitmap(std::vector(60, c.src), 2, 30), c.func);
        EXPECT_EQ(std::ranges::count(bitmap.pixels(), c.result), 60) << "case " << &c - cases;
    }
}

TEST_F(BitmapTest, FailuresReachTheCaller) {
    Bitmap bitmap = reds(1, {0.25f, 0.5f});
    // Unequal sizes are reported as an error instead of thrown, and the pixels stay as they were.
    bitmap.add(reds(2, {1, 1}));
    EXPECT_EQ(takeErrors(), std::vector<std::string>{"Bitmap's size is unmatched."});
    EXPECT_EQ(redsOf(bitmap), (std::vector{0.25f, 0.5f}));
    EXPECT_THROW(bitmap.filter([](Color) -> Color { throw std::runtime_error("bad row"); }), std::runtime_error);
}

TEST_F(BitmapTest, Resampling) {
    const Bitmap bitmap = reds(2, {1, 2, 3, 4});
    // The single new row is sampled at half the height, which falls in the upper row.
    EXPECT_EQ(redsOf(bitmap.resize(4, 1, NearestNeighbor)), (std::vector<float>{3, 3, 4, 4}));
    EXPECT_EQ(redsOf(bitmap.resize(2, 2)), (std::vector<float>{2.5f, 3, 3.5f, 4}));
    EXPECT_EQ(bitmap.get(-0.5f, 0.0f, Bilinear).r, 0.5f);
    EXPECT_NEAR(bitmap.resize(2, 2, Lanczos3).at(1, 0).r, 2, 1e-5);
    // 5 * 0.5 = 2.5 is cut to 2, which leaves 2 * 2 pixels.
    EXPECT_EQ(Bitmap(5, 5).scale(0.5f).count(), 4u);
    EXPECT_EQ(bitmap.resize(2, 0).count(), 0u);

    // The transparent pixel adds weight, but none of its green.
    const Color edge = Bitmap({{1, 0, 0, 1}, {0, 1, 0, 0}}, 2, 1).get(1.0f, 0.5f, Lanczos2);
    EXPECT_NEAR(edge.a, 0.529f, 0.001f);
    EXPECT_EQ(edge.g, 0);
}

TEST_F(BitmapTest, BytesAndPictures) {
    const Bitmap bitmap({{1.5f, -0.2f, 0.5f, 1}, {0, 1, 0, 1}}, 1, 2);
    // Values are clamped to 0..1 and then cut, not rounded: 0.5 * 255 = 127.5 becomes 127.
    EXPECT_EQ(bitmap.dump(), (std::vector<std::uint8_t>{255, 0, 127, 255, 0, 255, 0, 255}));

    const Pixels png = Pixels::decode(bitmap.toPNG().value());
    // `Pixels` counts rows from the top, so the green upper pixel is at (0, 0) here and at (0, 1)
    // in the bitmap.
    EXPECT_EQ(png.at(0, 0), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(Bitmap(Texture(png)).at(0, 1), bitmap.at(0, 1));
    EXPECT_EQ(Pixels::decode(bitmap.toJPG().value()).height, 2);
    EXPECT_FALSE(Bitmap(0, 3).toPNG());
}

}  // namespace
}  // namespace vesper
