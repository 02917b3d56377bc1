#include "engine/render/StoredPicture.h"

#include <cstring>
#include <stdexcept>

namespace vesper {
namespace {

/// Then the width, the height, the rows of a band and the number of bands, and the size of each band's PNG, all as
/// big-endian 32-bit numbers like PNG's own.
constexpr std::string_view magic = "VPB1";
constexpr std::size_t pngWidthOffset = 16;
constexpr std::size_t pngHeightOffset = 20;
/// Larger sides are refused before anything is allocated for them.
constexpr int longestSide = 8192;

void appendNumber(std::string& bytes, std::size_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(value >> shift & 0xff));
}

std::size_t readNumber(std::string_view bytes, std::size_t offset) {
    if (bytes.size() < offset + 4) throw std::runtime_error("a picture is cut short");
    std::size_t value = 0;
    for (const char byte : bytes.substr(offset, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

int readSide(std::string_view bytes, std::size_t offset) {
    const std::size_t side = readNumber(bytes, offset);
    if (side == 0 || side > longestSide) throw std::runtime_error("a picture is too large or empty");
    return static_cast<int>(side);
}

Pixels rowsOf(const Pixels& pixels, PixelRows rows) {
    Pixels band(pixels.width, rows.end - rows.begin);
    std::memcpy(band.data.data(), &pixels.data[static_cast<std::size_t>(rows.begin) * pixels.width],
                band.data.size() * sizeof(Color32));
    return band;
}

}  // namespace

std::string StoredPicture::encode(const Pixels& pixels) {
    if (pixels.data.empty()) throw std::runtime_error("cannot encode an empty picture");
    std::vector<std::string> bands;
    for (int top = 0; top < pixels.height; top += bandRows)
        bands.push_back(rowsOf(pixels, {top, std::min(top + bandRows, pixels.height)}).encodePng());

    std::string bytes(magic);
    for (const std::size_t number : {static_cast<std::size_t>(pixels.width), static_cast<std::size_t>(pixels.height),
                                     static_cast<std::size_t>(bandRows), bands.size()})
        appendNumber(bytes, number);
    for (const std::string& band : bands) appendNumber(bytes, band.size());
    for (const std::string& band : bands) bytes += band;
    return bytes;
}

StoredPicture::StoredPicture(std::string bytes) : _bytes(std::move(bytes)) {
    if (!std::string_view(_bytes).starts_with(magic)) {
        // A plain picture: PNG gives its size in its header; JPEG's is read by decoding it.
        if (std::string_view(_bytes).starts_with("\x89PNG")) {
            _width = readSide(_bytes, pngWidthOffset);
            _height = readSide(_bytes, pngHeightOffset);
        } else {
            const Pixels whole = Pixels::decode(_bytes);
            _width = whole.width;
            _height = whole.height;
        }
        _bands.push_back({{0, _height}, 0, _bytes.size()});
        return;
    }
    _width = readSide(_bytes, magic.size());
    _height = readSide(_bytes, magic.size() + 4);
    const std::size_t rowsPerBand = readNumber(_bytes, magic.size() + 8);
    const std::size_t count = readNumber(_bytes, magic.size() + 12);
    if (rowsPerBand == 0 || count != (static_cast<std::size_t>(_height) + rowsPerBand - 1) / rowsPerBand)
        throw std::runtime_error("a picture's bands do not cover it");
    std::size_t offset = magic.size() + 16 + 4 * count;
    for (std::size_t band = 0; band < count; ++band) {
        const std::size_t size = readNumber(_bytes, magic.size() + 16 + 4 * band);
        const int top = static_cast<int>(band * rowsPerBand);
        _bands.push_back({{top, std::min(top + static_cast<int>(rowsPerBand), _height)}, offset, size});
        offset += size;
    }
    if (offset > _bytes.size()) throw std::runtime_error("a picture is cut short");
}

Pixels StoredPicture::decodeBand(std::size_t index) const {
    const Band& band = _bands.at(index);
    Pixels pixels = Pixels::decode(std::string_view(_bytes).substr(band.offset, band.size));
    if (pixels.width != _width || pixels.height != band.rows.end - band.rows.begin)
        throw std::runtime_error("a band of a picture is not of its stated size");
    return pixels;
}

Pixels StoredPicture::decode() const {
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
