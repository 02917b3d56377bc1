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

}  // namespace vesper
