#pragma once

#include "engine/render/Pixels.h"

#include <string>
#include <vector>

namespace vesper {

/// A picture as content stores it: horizontal bands of `bandRows` rows, each its own PNG, behind a short header. One
/// large picture then decodes on several threads at once, and reaches the screen a band at a time instead of being
/// held whole. A plain PNG or JPEG reads as a single band.
///
/// An opaque picture may instead be stored as blocks: each four by four pixels in eight bytes, two colours and a
/// choice among four mixes of them for each pixel, and each band of them deflated. A graphics card draws that form
/// itself, in an eighth of the memory of the pixels, and it decodes in software when it cannot.
class StoredPicture {
public:
    static constexpr int bandRows = 128;
    /// The side of a block, and the bytes that it takes.
    static constexpr int blockSide = 4;
    static constexpr int blockBytes = 8;

    enum class Encoding {
        lossless,
        /// Blocks, when every pixel is opaque and both sides are whole blocks; otherwise lossless.
        blocksWhenOpaque,
    };

    /// Throws `std::runtime_error` for an empty picture.
    static std::string encode(const Pixels& pixels, Encoding encoding = Encoding::lossless);

    /// Reads only the header, and throws `std::runtime_error` when the bytes are no picture or are cut short.
    explicit StoredPicture(std::string bytes);

    int width() const { return _width; }
    int height() const { return _height; }
    std::size_t bandCount() const { return _bands.size(); }
    PixelRows rows(std::size_t band) const { return _bands.at(band).rows; }
    bool isBlocks() const { return _isBlocks; }
    /// The blocks of all bands, row after row of them from the top: what a graphics card takes. Throws
    /// `std::runtime_error` when a band is damaged.
    std::string blocks() const;

    /// May be called on any thread. Throws `std::runtime_error` when the band is damaged or not of its stated size.
    Pixels decodeBand(std::size_t band) const;
    Pixels decode() const;

private:
    std::size_t blockBytesOf(std::size_t band) const;

    struct Band {
        PixelRows rows;
        std::size_t offset = 0;
        std::size_t size = 0;
    };

    std::string _bytes;
    std::vector<Band> _bands;
    int _width = 0;
    int _height = 0;
    bool _isBlocks = false;
};

}  // namespace vesper
