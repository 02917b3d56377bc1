#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vesper::bake {

/// One finished picture: every shared part inlined and every colour decided, so that equal
/// text means equal pixels.
struct Picture {
    std::string name;
    std::string group;  ///< Its folder under content/pictures.
    std::string svg;    ///< Self-contained text.
    std::filesystem::path source;
    int width = 0;
    int height = 0;
    float pivotX = .5f;
    float pivotY = .5f;  ///< Measured from the bottom.
    float pixelsPerUnit = 100;
    std::array<float, 4> border{};  ///< Left, bottom, right, top.
};

/// Every picture drawn or described by a recipe under `picturesDir`, in a stable order.
/// Throws `std::runtime_error("file:line: message")` for the first mistake in the sources.
std::vector<Picture> composePictures(const std::filesystem::path& picturesDir);

/// Premultiplied RGBA, top row first. May be called from several threads at once.
std::vector<std::uint8_t> rasterise(const Picture& picture);

}  // namespace vesper::bake
