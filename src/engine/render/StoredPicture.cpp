/*
 * Writes and reads pictures as bands that decode independently of each other, either as PNGs or as
 * deflated blocks. Encoding settles on one form for the whole picture, encodes the bands, then
 * writes the header, the table of band sizes and the bands in order. The constructor checks the
 * header and turns the table into offsets, which the decoding methods rely on and do not change.
 * For a block, several pairs of end colours are tried, and the pair with the least squared error
 * is written.
 */
#include "engine/render/StoredPicture.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace vesper {
namespace {

/// Then the width, the height, the rows of a band and the number of bands, and the size of each band's PNG, all as
/// big-endian 32-bit numbers like PNG's own.
constexpr std::string_view magic = "VPB1";
/// The same header, before bands of blocks.
constexpr std::string_view blocksMagic = "VPC1";
// A PNG starts with eight bytes of signature, then the length and type of its first chunk, which
// opens with the width and the height.
constexpr std::size_t pngWidthOffset = 16;
constexpr std::size_t pngHeightOffset = 20;
/// Larger sides are refused before anything is allocated for them.
constexpr int longestSide = 8192;

// Writes the low 32 bits, highest byte first: 300 becomes 0, 0, 1, 44.
void appendNumber(std::string& bytes, std::size_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(value >> shift & 0xff));
}

std::size_t readNumber(std::string_view bytes, std::size_t offset) {
    if (bytes.size() < offset + 4) throw std::runtime_error("a picture is cut short");
    std::size_t value = 0;
    // Without the cast, a byte of 0x80 or more could be sign-extended and overwrite the bytes read
    // before it.
    for (const char byte : bytes.substr(offset, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

int readSide(std::string_view bytes, std::size_t offset) {
    const std::size_t side = readNumber(bytes, offset);
    // Compared before the narrowing to int, so that a huge number cannot turn into a negative
    // side.
    if (side == 0 || side > longestSide) throw std::runtime_error("a picture is too large or empty");
    return static_cast<int>(side);
}

Pixels rowsOf(const Pixels& pixels, PixelRows rows) {
    Pixels band(pixels.width, rows.end - rows.begin);
    std::memcpy(band.data.data(), &pixels.data[static_cast<std::size_t>(rows.begin) * pixels.width],
                band.data.size() * sizeof(Color32));
    return band;
}

constexpr int side = StoredPicture::blockSide;

/// Five bits of red, six of green and five of blue.
std::uint16_t toPacked(const std::array<float, 3>& colour) {
    // Fitted ends can fall outside 0 to 255, hence the clamp: a red of 300 would round to 36,
    // which does not fit in five bits.
    const auto channel = [&](int index, int top) {
        return static_cast<unsigned>(std::clamp(std::lround(colour[index] / 255.f * top), 0L, static_cast<long>(top)));
    };
    return static_cast<std::uint16_t>(channel(0, 31) << 11 | channel(1, 63) << 5 | channel(2, 31));
}

// Fills the low bits with a copy of the top ones, so that the range still ends at 255: of five
// bits, 31 gives 248 | 7 = 255, and 16 gives 128 | 4 = 132.
std::uint8_t widen(unsigned value, int bits) {
    return static_cast<std::uint8_t>(value << (8 - bits) | value >> (2 * bits - 8));
}

Color32 fromPacked(std::uint16_t packed) {
    return {widen(packed >> 11, 5), widen(packed >> 5 & 63, 6), widen(packed & 31, 5), 255};
}

/// The four colours that a block's pixels choose among: with the first larger, the two and two mixes of them;
/// otherwise the two, their mean and black.
std::array<Color32, 4> paletteOf(std::uint16_t first, std::uint16_t second) {
    const Color32 a = fromPacked(first), b = fromPacked(second);
    // The order of the two numbers is what selects the palette, so whoever writes a block must put
    // them in the right order.
    if (first <= second) {
        const auto mean = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>((x + y + 1) / 2); };
        return {a, b, Color32{mean(a.r, b.r), mean(a.g, b.g), mean(a.b, b.b), 255}, Color32{0, 0, 0, 255}};
    }
    // The added 1 rounds to the nearest: ends of 255 and 0 give 170 and 85.
    const auto mix = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>((2 * x + y + 1) / 3); };
    return {a, b, Color32{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), 255},
            Color32{mix(b.r, a.r), mix(b.g, a.g), mix(b.b, a.b), 255}};
}

// The squared distance, as it is just compared and summed. Alpha is left out, and sixteen of the
// largest distances still fit in an int.
int distance(Color32 a, Color32 b) {
    const int r = a.r - b.r, g = a.g - b.g, b2 = a.b - b.b;
    return r * r + g * g + b2 * b2;
}

using Colour = std::array<float, 3>;

// Takes channels already reduced to five, six and five bits; a larger value would spill into its
// neighbour.
std::uint16_t pack(unsigned red, unsigned green, unsigned blue) {
    return static_cast<std::uint16_t>(red << 11 | green << 5 | blue);
}

// A candidate for a block: its two packed ends, two bits of choice for each pixel, and the summed
// squared distance by which candidates are compared.
struct EncodedBlock {
    std::uint16_t first = 0, second = 0;
    std::uint32_t choices = 0;
    int error = std::numeric_limits<int>::max();
};

/// Each pixel takes the nearest of the four colours that the two give.
EncodedBlock withEnds(const std::array<Color32, 16>& pixels, std::uint16_t first, std::uint16_t second) {
    // The larger first chooses four colours; with equal ones, every pixel takes the first.
    if (first < second) std::swap(first, second);
    EncodedBlock block{first, second, 0, 0};
    const std::array<Color32, 4> palette = paletteOf(first, second);
    for (int i = 0; i < 16; ++i) {
        unsigned best = 0;
        for (unsigned choice = 1; first != second && choice < 4; ++choice) {
            if (distance(pixels[i], palette[choice]) < distance(pixels[i], palette[best])) best = choice;
        }
        // Pixel 0 has the lowest two bits; choice 2 for pixel 5 adds 2 << 10.
        block.choices |= best << 2 * i;
        block.error += distance(pixels[i], palette[best]);
    }
    return block;
}

/// For each 8-bit value, the two values of that many bits whose mix of two thirds and one third comes nearest to it:
/// a flat colour then keeps nearly all of its precision.
const std::array<std::array<std::uint8_t, 2>, 256>& mixesOf(int bits) {
    // For a red of 102, the nearest single value is 12, which widens to 99. The values 12 and 13
    // widen to 99 and 107, and (2 * 99 + 107 + 1) / 3 is exactly 102.
    const auto make = [](int bits) {
        std::array<std::array<std::uint8_t, 2>, 256> mixes{};
        for (int target = 0; target < 256; ++target) {
            int best = 256;
            for (unsigned a = 0; a < 1u << bits; ++a) {
                for (unsigned b = 0; b < 1u << bits; ++b) {
                    // This must widen and round just as the palette does, or the table would
                    // minimise an error that decoding does not show.
                    const int error = std::abs((2 * widen(a, bits) + widen(b, bits) + 1) / 3 - target);
                    if (error < best) {
                        best = error;
                        mixes[target] = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)};
                    }
                }
            }
        }
        return mixes;
    };
    // The search tries every pair for every target, over a million for six bits, so the tables are
    // made once. Threads that arrive together wait for the first to finish.
    static const auto five = make(5), six = make(6);
    return bits == 5 ? five : six;
}

EncodedBlock flat(const std::array<Color32, 16>& pixels, const Colour& mean) {
    // The mean of bytes stays within 0 to 255, so its rounded value is a valid index.
    const auto mix = [&](int channel, int bits) { return mixesOf(bits)[std::lround(mean[channel])]; };
    const auto red = mix(0, 5), green = mix(1, 6), blue = mix(2, 5);
    // If the ends get swapped for their order, the wanted mix is still in the palette, as choice 3
    // instead of 2.
    return withEnds(pixels, pack(red[0], green[0], blue[0]), pack(red[1], green[1], blue[1]));
}

/// The ends that fit the block's choices best, by least squares in each channel.
EncodedBlock refined(const std::array<Color32, 16>& pixels, const EncodedBlock& block) {
    if (block.first == block.second) return block;
    // For each choice, the shares of the first and the second end. They must match the four-colour
    // palette, which is the one in use here because equal ends have already returned.
    constexpr float weights[4][2] = {{1, 0}, {0, 1}, {2.f / 3, 1.f / 3}, {1.f / 3, 2.f / 3}};
    float aa = 0, ab = 0, bb = 0;
    Colour ap{}, bp{};
    for (int i = 0; i < 16; ++i) {
        const auto& [wa, wb] = weights[block.choices >> 2 * i & 3];
        aa += wa * wa;
        ab += wa * wb;
        bb += wb * wb;
        const Colour pixel{float(pixels[i].r), float(pixels[i].g), float(pixels[i].b)};
        for (int c = 0; c < 3; ++c) {
            ap[c] += wa * pixel[c];
            bp[c] += wb * pixel[c];
        }
    }
    // Near zero when the pixels all share one choice, as that cannot settle two ends: with choice
    // 0 throughout, aa is 16 and the other two sums are 0.
    const float determinant = aa * bb - ab * ab;
    if (std::abs(determinant) < 1e-3f) return block;
    Colour first{}, second{};
    for (int c = 0; c < 3; ++c) {
        // Solves the two equations for both ends. When eight pixels chose the first end and eight
        // the second, ab is 0 and each end becomes the mean of its own pixels.
        first[c] = (bb * ap[c] - ab * bp[c]) / determinant;
        second[c] = (aa * bp[c] - ab * ap[c]) / determinant;
    }
    // The choices are made afresh, since the new ends are rounded and may change which colour is
    // nearest to a pixel.
    return withEnds(pixels, toPacked(first), toPacked(second));
}

/// Tries the ends of the line along which the block's colours spread most, those ends fitted to the choices, and a
/// mix for the block's mean; keeps the one that strays least.
void encodeBlock(const std::array<Color32, 16>& pixels, std::string& out) {
    Colour mean{};
    for (const Color32 pixel : pixels) {
        mean[0] += pixel.r / 16.f;
        mean[1] += pixel.g / 16.f;
        mean[2] += pixel.b / 16.f;
    }
    // The covariance of the channels, left undivided because just its direction matters.
    std::array<Colour, 3> spread{};
    for (const Color32 pixel : pixels) {
        const Colour d{pixel.r - mean[0], pixel.g - mean[1], pixel.b - mean[2]};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) spread[i][j] += d[i] * d[j];
        }
    }
    // From the channel that varies most, as a start of equal parts can be at right angles to the spread.
    const Colour variances{spread[0][0], spread[1][1], spread[2][2]};
    Colour axis{};
    axis[std::ranges::max_element(variances) - variances.begin()] = 1;
    // Multiplying by the matrix again and again turns the axis towards the direction of greatest
    // spread; scaling to length 1 keeps the numbers in range.
    for (int step = 0; step < 8; ++step) {
        Colour next{};
        for (int i = 0; i < 3; ++i) next[i] = spread[i][0] * axis[0] + spread[i][1] * axis[1] + spread[i][2] * axis[2];
        const float length = std::sqrt(next[0] * next[0] + next[1] * next[1] + next[2] * next[2]);
        // A block of one colour has no spread. Stopping here avoids a division by zero and leaves
        // a usable axis, along which both ends fall on the mean.
        if (length < 1e-6f) break;
        for (int i = 0; i < 3; ++i) axis[i] = next[i] / length;
    }
    // Positions are measured from the mean, which lies at 0 and between the extremes.
    float low = 0, high = 0;
    for (const Color32 pixel : pixels) {
        const float along =
            (pixel.r - mean[0]) * axis[0] + (pixel.g - mean[1]) * axis[1] + (pixel.b - mean[2]) * axis[2];
        low = std::min(low, along);
        high = std::max(high, along);
    }
    const auto at = [&](float along) {
        return Colour{mean[0] + axis[0] * along, mean[1] + axis[1] * along, mean[2] + axis[2] * along};
    };
    EncodedBlock best = withEnds(pixels, toPacked(at(high)), toPacked(at(low)));
    // The second round fits the ends to the choices that the first one made. A fit can come out
    // worse after rounding, so it replaces the best only when its error is smaller.
    for (int round = 0; round < 2; ++round) {
        if (const EncodedBlock better = refined(pixels, best); better.error < best.error) best = better;
    }
    if (const EncodedBlock mixed = flat(pixels, mean); mixed.error < best.error) best = mixed;

    // Both ends go out low byte first, which decoding mirrors.
    for (const unsigned value :
         {best.first & 0xffu, best.first >> 8u & 0xffu, best.second & 0xffu, best.second >> 8u & 0xffu})
        out.push_back(static_cast<char>(value));
    // Also low byte first, so each byte holds the choices for one row of four pixels, from the
    // top.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(best.choices >> shift & 0xff));
}

// The rows and the width must be whole blocks, since each block reads all sixteen pixels. The
// caller's check on both sides ensures it, as `bandRows` is itself a multiple of four.
std::string encodeBlocks(const Pixels& pixels, PixelRows rows) {
    std::string out;
    for (int top = rows.begin; top < rows.end; top += side) {
        for (int left = 0; left < pixels.width; left += side) {
            std::array<Color32, 16> block;
            // Pixels are numbered along the rows: 6 is the third pixel of the second row.
            for (int i = 0; i < 16; ++i) block[i] = pixels.at(left + i % side, top + i / side);
            encodeBlock(block, out);
        }
    }
    return out;
}

// Expects eight bytes for each block and does not check the length; the caller inflates to exactly
// that size first.
Pixels decodeBlocks(std::string_view blocks, int width, int height) {
    Pixels pixels(width, height);
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(blocks[at]); };
    std::size_t at = 0;
    for (int top = 0; top < height; top += side) {
        for (int left = 0; left < width; left += side, at += StoredPicture::blockBytes) {
            const auto first = static_cast<std::uint16_t>(byte(at) | byte(at + 1) << 8);
            const auto second = static_cast<std::uint16_t>(byte(at + 2) | byte(at + 3) << 8);
            const std::array<Color32, 4> palette = paletteOf(first, second);
            // The last byte is made unsigned before its shift, because its top bit would land in
            // the sign of an int.
            const std::uint32_t choices =
                byte(at + 4) | byte(at + 5) << 8 | byte(at + 6) << 16 | static_cast<std::uint32_t>(byte(at + 7)) << 24;
            for (int i = 0; i < 16; ++i) pixels.at(left + i % side, top + i / side) = palette[choices >> 2 * i & 3];
        }
    }
    return pixels;
}

std::string deflated(const std::string& bytes) {
    // The size goes in as the room available, the most that the result can need, and comes back as
    // the bytes really written.
    uLongf size = ::compressBound(bytes.size());
    std::string out(size, '\0');
    if (::compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                    bytes.size(), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("cannot compress a picture");
    out.resize(size);
    return out;
}

/// Throws `std::runtime_error` unless the bytes inflate to exactly that size.
void inflate(std::string_view bytes, char* out, std::size_t size) {
    // A band that inflates to more does not fit and fails inside zlib; one that gives less is
    // caught by comparing the count.
    uLongf made = size;
    if (::uncompress(reinterpret_cast<Bytef*>(out), &made, reinterpret_cast<const Bytef*>(bytes.data()),
                     bytes.size()) != Z_OK ||
        made != size)
        throw std::runtime_error("a band of a picture is not of its stated size");
}

bool isOpaque(const Pixels& pixels) {
    return std::ranges::all_of(pixels.data, [](Color32 pixel) { return pixel.a == 255; });
}

}  // namespace

std::string StoredPicture::encode(const Pixels& pixels, Encoding encoding) {
    if (pixels.data.empty()) throw std::runtime_error("cannot encode an empty picture");
    // Settled once for all bands, because the header's first four bytes state the form for the
    // whole picture.
    const bool isBlocks = encoding == Encoding::blocksWhenOpaque && pixels.width % side == 0 &&
                          pixels.height % side == 0 && isOpaque(pixels);
    std::vector<std::string> bands;
    for (int top = 0; top < pixels.height; top += bandRows) {
        // The last band takes what is left: 300 rows make bands of 128, 128 and 44.
        const PixelRows rows{top, std::min(top + bandRows, pixels.height)};
        bands.push_back(isBlocks ? deflated(encodeBlocks(pixels, rows)) : rowsOf(pixels, rows).encodePng());
    }

    std::string bytes(isBlocks ? blocksMagic : magic);
    for (const std::size_t number : {static_cast<std::size_t>(pixels.width), static_cast<std::size_t>(pixels.height),
                                     static_cast<std::size_t>(bandRows), bands.size()})
        appendNumber(bytes, number);
    // All sizes come before the first band, so a reader can find any band without touching the
    // others.
    for (const std::string& band : bands) appendNumber(bytes, band.size());
    for (const std::string& band : bands) bytes += band;
    return bytes;
}

StoredPicture::StoredPicture(std::string bytes) : _bytes(std::move(bytes)) {
    _isBlocks = std::string_view(_bytes).starts_with(blocksMagic);
    if (!_isBlocks && !std::string_view(_bytes).starts_with(magic)) {
        // A plain picture: PNG gives its size in its header; JPEG's is read by decoding it.
        if (std::string_view(_bytes).starts_with("\x89PNG")) {
            _width = readSide(_bytes, pngWidthOffset);
            _height = readSide(_bytes, pngHeightOffset);
        } else {
            // These pixels are used for their size and dropped; the band is decoded again when it
            // is asked for.
            const Pixels whole = Pixels::decode(_bytes);
            _width = whole.width;
            _height = whole.height;
        }
        // The single band spans the whole file, header included, since the decoder needs all of
        // it.
        _bands.push_back({{0, _height}, 0, _bytes.size()});
        return;
    }
    _width = readSide(_bytes, magic.size());
    _height = readSide(_bytes, magic.size() + 4);
    const std::size_t rowsPerBand = readNumber(_bytes, magic.size() + 8);
    const std::size_t count = readNumber(_bytes, magic.size() + 12);
    // The division rounds up: 300 rows in bands of 128 need (300 + 127) / 128 = 3. It also bounds
    // the count before the table is read.
    if (rowsPerBand == 0 || rowsPerBand > longestSide ||
        count != (static_cast<std::size_t>(_height) + rowsPerBand - 1) / rowsPerBand)
        throw std::runtime_error("a picture's bands do not cover it");
    // Blocks are decoded whole, so a side or band that ended inside one would have pixels written
    // past its edge.
    if (_isBlocks && (_width % side != 0 || _height % side != 0 || rowsPerBand % side != 0))
        throw std::runtime_error("a picture's blocks do not cover it");
    // Four bytes of magic, four numbers, then the table: with three bands, the first begins at
    // byte 32.
    std::size_t offset = magic.size() + 16 + 4 * count;
    for (std::size_t band = 0; band < count; ++band) {
        const std::size_t size = readNumber(_bytes, magic.size() + 16 + 4 * band);
        const int top = static_cast<int>(band * rowsPerBand);
        _bands.push_back({{top, std::min(top + static_cast<int>(rowsPerBand), _height)}, offset, size});
        offset += size;
    }
    // The bands follow each other without gaps, so checking the end of the last one covers them
    // all.
    if (offset > _bytes.size()) throw std::runtime_error("a picture is cut short");
}

// The inflated size of a band: 1024 pixels by 128 rows are 256 by 32 blocks, or 65536 bytes.
std::size_t StoredPicture::blockBytesOf(std::size_t band) const {
    const PixelRows rows = _bands.at(band).rows;
    return static_cast<std::size_t>(_width / side) * ((rows.end - rows.begin) / side) * blockBytes;
}

std::string StoredPicture::blocks() const {
    if (!_isBlocks) throw std::logic_error("the picture is not stored as blocks");
    std::string all(static_cast<std::size_t>(_width / side) * (_height / side) * blockBytes, '\0');
    std::size_t at = 0;
    for (std::size_t index = 0; index < _bands.size(); ++index) {
        // Each band inflates straight into its place in the result, so its room is checked before
        // anything is written.
        if (at + blockBytesOf(index) > all.size()) throw std::runtime_error("a picture's bands do not cover it");
        inflate(std::string_view(_bytes).substr(_bands[index].offset, _bands[index].size), &all[at],
                blockBytesOf(index));
        at += blockBytesOf(index);
    }
    return all;
}

Pixels StoredPicture::decodeBand(std::size_t index) const {
    const Band& band = _bands.at(index);
    const int height = band.rows.end - band.rows.begin;
    if (_isBlocks) {
        std::string blocks(blockBytesOf(index), '\0');
        inflate(std::string_view(_bytes).substr(band.offset, band.size), blocks.data(), blocks.size());
        return decodeBlocks(blocks, _width, height);
    }
    Pixels pixels = Pixels::decode(std::string_view(_bytes).substr(band.offset, band.size));
    // A PNG carries a size of its own. It has to agree with the header, because `decode` copies
    // the band to the place that the header gives it.
    if (pixels.width != _width || pixels.height != band.rows.end - band.rows.begin)
        throw std::runtime_error("a band of a picture is not of its stated size");
    return pixels;
}

Pixels StoredPicture::decode() const {
    // A single band already is the whole picture, so a second buffer and a copy are spared.
    if (_bands.size() == 1) return decodeBand(0);
    Pixels whole(_width, _height);
    for (std::size_t index = 0; index < _bands.size(); ++index) {
        const Pixels band = decodeBand(index);
        std::ranges::copy(band.data,
                          whole.data.begin() + static_cast<std::ptrdiff_t>(_bands[index].rows.begin) * _width);
    }
    return whole;
}

}  // namespace vesper
