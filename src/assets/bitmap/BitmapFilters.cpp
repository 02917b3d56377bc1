/*
 * Changes a bitmap in place, pixel by pixel, with the rows shared out among threads. Filters,
 * paints and blends all end in setEachPixel, which calls the given function for each position and
 * stores the result. In a blend, src is what is laid on top and dst is the pixel already here.
 */
#include "assets/bitmap/Bitmap.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

namespace vesper {
namespace {

template <class Channel>
Color combine(Color src, Color dst, float alpha, Channel channel) {
    return {clamp01(channel(src.r, dst.r)), clamp01(channel(src.g, dst.g)), clamp01(channel(src.b, dst.b)), alpha};
}

}  // namespace

void Bitmap::setEachPixel(const std::function<Color(int x, int y)>& colorAt) {
    std::atomic<int> nextRow = 0;
    const auto takeRows = [&] {
        // The atomic counter gives each row to one worker, so no two threads write the same pixel.
        // colorAt must itself bear being called from several threads at once.
        for (int y = nextRow++; y < static_cast<int>(_height); y = nextRow++) {
            for (int x = 0; x < static_cast<int>(_width); ++x) at(x, y) = colorAt(x, y);
        }
    };
    // A future waits in its destructor, so no worker outlives this call even when one of them throws.
    std::vector<std::future<void>> workers(std::min(_height, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers) worker = std::async(std::launch::async, takeRows);
    for (auto& worker : workers) worker.get();
}

void Bitmap::filter(const FilterFunc& func) {
    setEachPixel([&](int x, int y) { return func(at(x, y)); });
}

void Bitmap::blend(const Bitmap& other, const BlendFunc& func) {
    if (other._width != _width || other._height != _height) {
        logError("Bitmap's size is unmatched.");
        return;
    }
    setEachPixel([&](int x, int y) { return func(other.at(x, y), at(x, y)); });
}

void Bitmap::blend(Color color, const BlendFunc& func) {
    filter([&](Color pixel) { return func(color, pixel); });
}

void Bitmap::paint(Color color) {
    filter([color](Color pixel) { return pixel.a > 0 ? color : Color::clear(); });
}

Color Bitmap::grayscaleFunc(Color color) {
    // The weights add up to 1.000001, so white would come out a little above 1 without the clamp.
    const float gray = clamp01(0.298912f * color.r + 0.586611f * color.g + 0.114478f * color.b);
    return {gray, gray, gray, color.a};
}

Color Bitmap::invertFunc(Color color) {
    return {1 - color.r, 1 - color.g, 1 - color.b, color.a};
}

Color Bitmap::alphaBlendFunc(Color src, Color dst) {
    const float alpha = clamp01(src.a + (1 - src.a) * dst.a);
    if (alpha <= 0) return Color::clear();
    // The division undoes the alpha weighting: with both alphas 0.5, alpha is 0.75, and a channel
    // of 1 over 0 gives 0.5 / 0.75 = 0.67.
    return combine(src, dst, alpha, [&](float s, float d) { return (s * src.a + (1 - src.a) * d * dst.a) / alpha; });
}

Color Bitmap::addFunc(Color src, Color dst) {
    if (dst.a <= 0) return Color::clear();
    if (src.a <= 0) return dst;
    return combine(src, dst, dst.a, [&](float s, float d) { return s * src.a + d; });
}

Color Bitmap::multiplyFunc(Color src, Color dst) {
    if (dst.a <= 0) return Color::clear();
    if (src.a <= 0) return dst;
    // src.a fades the factor towards 1: s 0.2 at alpha 0.5 gives 0.6, which takes d from 0.8 to
    // 0.48.
    return combine(src, dst, dst.a, [&](float s, float d) { return (s * src.a + (1 - src.a)) * d; });
}

}  // namespace vesper
