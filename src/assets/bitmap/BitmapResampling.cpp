/*
 * Reads a bitmap between its pixels and builds resized copies from such reads. resize turns each
 * target pixel into a point in source coordinates and a spread, and sample picks the interpolation
 * that makes a colour of them. scale only works out a size for resize, and get is a single read
 * with a spread of one.
 */
#include "assets/bitmap/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vesper {
namespace {

using Interpolation = Bitmap::Interpolation;

/// Toward zero, and kept far enough inside `int` for a step to be added.
int wholePart(float value) {
    // Two such values still add up within `int`: 1e9 + 1e9 is 2e9, below 2,147,483,647.
    return saturate<int>(std::clamp(value, -1e9f, 1e9f));
}

float sinc(float t) {
    const double angle = std::numbers::pi * t;
    // 0 / 0 would be NaN; the limit at zero is 1.
    return t == 0 ? 1 : static_cast<float>(std::sin(angle) / angle);
}

/// The source pixels along one axis that count towards a sample, and how much.
struct LanczosWindow {
    int first = 0;
    std::vector<float> weights;

    LanczosWindow(float center, float spread, float order, std::uint32_t size) {
        const float range = spread * order;
        const float limit = static_cast<float>(size) + 1;
        // Pixel i has its centre at i + 0.5, hence the half pixels: center 10 with range 2 takes
        // pixels 8 to 11. The clamp bounds the loop by the bitmap's size, however far the range
        // reaches.
        first = wholePart(std::clamp(center - range + 0.5f, 0.0f, limit));
        const int last = wholePart(std::clamp(center + range - 0.5f, 0.0f, limit));
        for (int i = first; i <= last; ++i) {
            // The distance in units of the spread, so shrinking widens the filter. For order 2, a
            // distance of 0.5 weighs about 0.573 and one of 1.5 about -0.064.
            const float x = order / range * (static_cast<float>(i) + 0.5f - center);
            weights.push_back(std::abs(x) >= order ? 0 : sinc(x) * sinc(x / order));
        }
    }
};

Color sampleLanczos(const Bitmap& source, Vec2 point, Vec2 spread, float order) {
    const LanczosWindow columns(point.x, spread.x, order, source.width());
    const LanczosWindow rows(point.y, spread.y, order, source.height());
    Color total = Color::clear();
    float sum = 0;
    for (int y = rows.first; const float rowWeight : rows.weights) {
        for (int x = columns.first; const float columnWeight : columns.weights) {
            const float weight = columnWeight * rowWeight;
            const Color color = source.get(x++, y);
            sum += weight;
            if (weight != 0 && color.a != 0) total = total + color * weight;
        }
        ++y;
    }
    // The weights need not add up to 1: 2 * (0.573 - 0.064) is 1.018. Without the division a flat
    // area would change in brightness.
    return sum == 0 ? total : Color{total.r / sum, total.g / sum, total.b / sum, total.a / sum};
}

Color sampleBilinear(const Bitmap& source, Vec2 point, Vec2 spread) {
    const int x = wholePart(point.x);
    const int y = wholePart(point.y);
    const int offsetX = wholePart(spread.x);
    const int offsetY = wholePart(spread.y);
    // The first digit of a corner is its step along x, the second along y. With point.x 5.5 and
    // spread.x 2 the columns are 5 and 7, and ratioX is 0.25. A spread of at least 1 keeps the
    // offsets from being 0.
    const Bitmap::BilinearInterpolator interpolator{
        .ratioX = (point.x - static_cast<float>(x)) / static_cast<float>(offsetX),
        .ratioY = (point.y - static_cast<float>(y)) / static_cast<float>(offsetY),
        .c00 = source.get(x, y),
        .c01 = source.get(x, y + offsetY),
        .c10 = source.get(x + offsetX, y),
        .c11 = source.get(x + offsetX, y + offsetY),
    };
    return interpolator.interpolate();
}

/// `spread` is how many source pixels the sample stands for, at least one each way.
Color sample(const Bitmap& source, Vec2 point, Vec2 spread, Interpolation type) {
    switch (type) {
        case Interpolation::NearestNeighbor: return source.get(wholePart(point.x), wholePart(point.y));
        case Interpolation::Lanczos2: return sampleLanczos(source, point, spread, 2);
        case Interpolation::Lanczos3: return sampleLanczos(source, point, spread, Bitmap::lanczosDefaultN);
        case Interpolation::Bilinear: break;
    }
    return sampleBilinear(source, point, spread);
}

}  // namespace

Color Bitmap::BilinearInterpolator::interpolate() const {
    const Color left = c00 * (1 - ratioY) + c01 * ratioY;
    const Color right = c10 * (1 - ratioY) + c11 * ratioY;
    return left * (1 - ratioX) + right * ratioX;
}

Color Bitmap::get(float x, float y, Interpolation type) const {
    return sample(*this, {x, y}, {1, 1}, type);
}

Bitmap Bitmap::resize(std::uint32_t width, std::uint32_t height, Interpolation type) const {
    Bitmap resized(width, height);
    // Returns before the division, since a zero width or height would make step infinite.
    if (resized._pixels.empty()) return resized;

    const Vec2 step = 1.0f / (Vec2(width, height) / Vec2(_width, _height));
    const Vec2 spread{std::max(step.x, 1.0f), std::max(step.y, 1.0f)};
    // Samples at the middle of the target pixel: from 4 columns to 2 the step is 2, and the points
    // are 1 and 3.
    resized.setEachPixel([&](int x, int y) { return sample(*this, Vec2(x, y) * step + step * 0.5f, spread, type); });
    return resized;
}

Bitmap Bitmap::scale(Vec2 factor, Interpolation type) const {
    const Vec2 size = factor * Vec2(_width, _height);
    return resize(roundTo<std::uint32_t>(size.x), roundTo<std::uint32_t>(size.y), type);
}

Bitmap Bitmap::scale(float factor, Interpolation type) const {
    return scale(Vec2(factor, factor), type);
}

}  // namespace vesper
