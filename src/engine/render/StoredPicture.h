#pragma once

#include "engine/render/Pixels.h"

#include <string>
#include <vector>

namespace vesper {

/// A picture as content stores it: horizontal bands of `bandRows` rows, each its own PNG, behind a short header. One
/// large picture then decodes on several threads at once, and reaches the screen a band at a time instead of being
/// held whole. A plain PNG or JPEG reads as a single band.
class StoredPicture {
public:
    static constexpr int bandRows = 128;

    /// Throws `std::runtime_error` for an empty picture.
    static std::string encode(const Pixels& pixels);

    /// Reads only the header, and throws `std::runtime_error` when the bytes are no picture or are cut short.
    explicit StoredPicture(std::string bytes);

    int width() const { return _width; }
    int height() const { return _height; }
    std::size_t bandCount() const { return _bands.size(); }
    PixelRows rows(std::size_t band) const { return _bands.at(band).rows; }

    /// May be called on any thread. Throws `std::runtime_error` when the band is damaged or not of its stated size.
    Pixels decodeBand(std::size_t band) const;
    Pixels decode() const;

private:
    struct Band {
        PixelRows rows;
        std::size_t offset = 0;
        std::size_t size = 0;
    };

    std::string _bytes;
    std::vector<Band> _bands;
    int _width = 0;
    int _height = 0;
};

}  // namespace vesper
