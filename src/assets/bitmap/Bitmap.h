#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vesper {

class Texture;

/// A picture in main memory, as float colours with straight alpha, for work done on the processor. Row 0 is the
/// bottom row. Filters, blends and resizes spread their rows over all cores and return when every row is done, so
/// a function handed to them must be safe to call from several threads; its first exception is passed on.
class Bitmap {
public:
    enum class Interpolation { NearestNeighbor, Bilinear, Lanczos2, Lanczos3 };
    using FilterFunc = std::function<Color(Color)>;
    using BlendFunc = std::function<Color(Color src, Color dst)>;

    static constexpr std::size_t pixelSize = 4;
    static constexpr int lanczosDefaultN = 3;

    /// Four neighbouring pixels (the first digit is the step in x) and a place between them.
    struct BilinearInterpolator {
        float ratioX = 0;
        float ratioY = 0;
        Color c00, c01, c10, c11;

        Color interpolate() const;
    };

    explicit Bitmap(const Texture& texture);
    Bitmap(std::vector<Color> pixels, std::uint32_t width, std::uint32_t height);
    /// Transparent black.
    Bitmap(std::uint32_t width, std::uint32_t height);

    std::uint32_t width() const { return _width; }
    std::uint32_t height() const { return _height; }
    std::uint32_t count() const { return _width * _height; }
    std::span<Color> pixels() { return _pixels; }
    std::span<const Color> pixels() const { return _pixels; }
    /// Channels are clamped and then truncated, so 0.5 gives 127.
    std::vector<Color32> pixels32() const;

    /// These throw `std::out_of_range` outside the array; an x outside its row reaches into another row.
    Color& at(std::size_t index) { return _pixels.at(index); }
    const Color& at(std::size_t index) const { return _pixels.at(index); }
    Color& at(int x, int y) { return at(indexOf(x, y)); }
    const Color& at(int x, int y) const { return at(indexOf(x, y)); }

    /// Beyond the edges, the nearest pixel.
    Color get(int x, int y) const;
    Color get(int x, int y, Color defaultColor) const;
    Color get(float x, float y, Interpolation type) const;
    /// Turns a distance from the top edge into one from the bottom edge.
    int transformY(int y) const { return static_cast<int>(_height) - y; }

    void fill(Color color);
    void clear() { fill(Color::clear()); }
    Bitmap copy() const { return *this; }

    /// RGBA bytes, bottom row first.
    std::vector<std::uint8_t> dump() const;
    std::shared_ptr<Texture> createTexture() const;
    /// Absent for a bitmap without pixels.
    std::optional<std::string> toPNG() const;
    std::optional<std::string> toJPG() const;

    Bitmap clip(int x, int y, std::uint32_t width, std::uint32_t height, Color defaultColor) const;
    Bitmap clip(const Rect& rect, Color defaultColor) const;
    Bitmap clipFromTopLeft(int x, int y, std::uint32_t width, std::uint32_t height, Color defaultColor) const;
    Bitmap resize(std::uint32_t width, std::uint32_t height, Interpolation type = Interpolation::Bilinear) const;
    Bitmap scale(Vec2 factor, Interpolation type = Interpolation::Bilinear) const;
    Bitmap scale(float factor, Interpolation type = Interpolation::Bilinear) const;

    void filter(const FilterFunc& func);
    void grayscale() { filter(grayscaleFunc); }
    void invert() { filter(invertFunc); }

    /// Logs an error and changes nothing when the sizes differ.
    void blend(const Bitmap& other, const BlendFunc& func);
    void blend(Color color, const BlendFunc& func);
    void alphaBlend(const Bitmap& other) { blend(other, alphaBlendFunc); }
    void alphaBlend(Color color) { blend(color, alphaBlendFunc); }
    void add(const Bitmap& other) { blend(other, addFunc); }
    void add(Color color) { blend(color, addFunc); }
    void multiply(const Bitmap& other) { blend(other, multiplyFunc); }
    void multiply(Color color) { blend(color, multiplyFunc); }
    /// Makes a silhouette: every pixel that shows at all becomes `color`.
    void paint(Color color);

    static Color grayscaleFunc(Color color);
    static Color invertFunc(Color color);
    static Color alphaBlendFunc(Color src, Color dst);
    static Color addFunc(Color src, Color dst);
    static Color multiplyFunc(Color src, Color dst);

private:
    std::size_t indexOf(int x, int y) const;
    void setEachPixel(const std::function<Color(int x, int y)>& colorAt);

    std::uint32_t _width;
    std::uint32_t _height;
    std::vector<Color> _pixels;
};

}  // namespace vesper
