#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace vesper {

/// Rows counted from the top; `end` is one past the last.
struct PixelRows {
    int begin = 0;
    int end = 0;
};

/// A picture in main memory: 8-bit RGBA with straight alpha, top row first.
struct Pixels {
    Pixels() = default;
    Pixels(int width, int height, Color32 fill = {0, 0, 0, 0});

    /// Reads a PNG or a JPEG. Throws `std::runtime_error` when it is neither.
    static Pixels decode(std::string_view bytes);
    /// The encoders throw `std::runtime_error` for an empty picture.
    std::string encodePng() const;
    std::string encodeJpeg(int quality = 75) const;

    /// `row` counts from the top.
    Color32& at(int column, int row) { return data[static_cast<std::size_t>(row) * width + column]; }
    Color32 at(int column, int row) const { return data[static_cast<std::size_t>(row) * width + column]; }

    int width = 0;
    int height = 0;
    std::vector<Color32> data;
};

/// A white picture in main memory, of which only the alpha varies, as on a page of glyphs: one byte to the pixel,
/// top row first.
struct Coverage {
    Coverage() = default;
    Coverage(int width, int height);

    /// The same picture in RGBA, white throughout.
    Pixels toPixels(PixelRows rows) const;

    /// `row` counts from the top.
    std::uint8_t& at(int column, int row) { return data[static_cast<std::size_t>(row) * width + column]; }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> data;
};

}  // namespace vesper
