/*
 * Converts between textures and a bitmap's float colours, and cuts rectangles out of a bitmap. The
 * rows of `Pixels` run the other way, so reading and writing a texture both flip them with the
 * same formula and a round trip keeps the picture upright. Colours leave as bytes through
 * `truncated`, and the PNG and JPEG encoders work on a texture made for the purpose.
 */
#include "assets/bitmap/Bitmap.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace vesper {
namespace {

Color32 truncated(Color color) {
    const auto byte = [](float channel) { return saturate<std::uint8_t>(channel * 255); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap fromPixels(const Pixels& pixels) {
    Bitmap bitmap(pixels.width, pixels.height);
    for (int y = 0; y < pixels.height; ++y) {
        // In a picture 4 rows high, row 0 here is row 3 there.
        for (int x = 0; x < pixels.width; ++x) bitmap.at(x, y) = pixels.at(x, pixels.height - 1 - y).toColor();
    }
    return bitmap;
}

}  // namespace

Bitmap::Bitmap(const Texture& texture) : Bitmap(fromPixels(*texture.pixels())) {}

Bitmap::Bitmap(std::vector<Color> pixels, std::uint32_t width, std::uint32_t height)
    : _width(width), _height(height), _pixels(std::move(pixels)) {}

// The product is taken as `std::size_t`, since in 32 bits a large picture could wrap round to a
// small count.
Bitmap::Bitmap(std::uint32_t width, std::uint32_t height)
    : Bitmap(std::vector(std::size_t{width} * height, Color::clear()), width, height) {}

std::vector<Color32> Bitmap::pixels32() const {
    std::vector<Color32> colors(_pixels.size());
    std::transform(_pixels.begin(), _pixels.end(), colors.begin(), truncated);
    return colors;
}

std::size_t Bitmap::indexOf(int x, int y) const {
    // Signed 64-bit arithmetic lets a negative y become a huge index, at which `at` throws. With a
    // width of 4, (-1, 1) gives 3, the end of row 0.
    return static_cast<std::size_t>(x + std::int64_t{y} * _width);
}

Color Bitmap::get(int x, int y) const {
    const auto inside = [](int value, std::uint32_t size) {
        // An empty bitmap gives 0 here, and `at` then throws.
        return std::max(0, std::min(value, static_cast<int>(size) - 1));
    };
    return at(inside(x, _width), inside(y, _height));
}

Color Bitmap::get(int x, int y, Color defaultColor) const {
    const bool inside = x >= 0 && y >= 0 && std::cmp_less(x, _width) && std::cmp_less(y, _height);
    return inside ? at(x, y) : defaultColor;
}

void Bitmap::fill(Color color) {
    std::fill(_pixels.begin(), _pixels.end(), color);
}

std::vector<std::uint8_t> Bitmap::dump() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixelSize * _pixels.size());
    for (const Color32 color : pixels32()) bytes.insert(bytes.end(), {color.r, color.g, color.b, color.a});
    return bytes;
}

std::shared_ptr<Texture> Bitmap::createTexture() const {
    Pixels pixels(static_cast<int>(_width), static_cast<int>(_height));
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) pixels.at(x, pixels.height - 1 - y) = truncated(at(x, y));
    }
    return std::make_shared<Texture>(std::move(pixels));
}

std::optional<std::string> Bitmap::toPNG() const {
    return count() == 0 ? std::nullopt : std::optional(createTexture()->encodePng());
}

std::optional<std::string> Bitmap::toJPG() const {
    return count() == 0 ? std::nullopt : std::optional(createTexture()->encodeJpeg(75));
}

Bitmap Bitmap::clip(int x, int y, std::uint32_t width, std::uint32_t height, Color defaultColor) const {
    Bitmap clipped(width, height);
    for (int row = 0; std::cmp_less(row, height); ++row) {
        // Added as doubles, because the sum of two ints could overflow.
        const int sourceY = saturate<int>(static_cast<double>(y) + row);
        for (int column = 0; std::cmp_less(column, width); ++column) {
            clipped.at(column, row) = get(saturate<int>(static_cast<double>(x) + column), sourceY, defaultColor);
        }
    }
    return clipped;
}

Bitmap Bitmap::clip(const Rect& rect, Color defaultColor) const {
    // Position and size are rounded apart: x 0.6 and width 1.6 cover columns 1 and 2.
    return clip(roundTo(rect.x), roundTo(rect.y), roundTo<std::uint32_t>(rect.width),
                roundTo<std::uint32_t>(rect.height), defaultColor);
}

Bitmap Bitmap::clipFromTopLeft(int x, int y, std::uint32_t width, std::uint32_t height, Color defaultColor) const {
    // In a bitmap 10 high, 3 rows from 2 below the top start at row 10 - 2 - 3 = 5 and reach row
    // 7.
    return clip(x, saturate<int>(static_cast<double>(_height) - y - height), width, height, defaultColor);
}

}  // namespace vesper
