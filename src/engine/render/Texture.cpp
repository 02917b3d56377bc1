#include "engine/render/Texture.h"

#include <stdexcept>

namespace vesper {
namespace {

constexpr std::size_t pngWidthOffset = 16;
constexpr std::size_t pngHeightOffset = 20;

int readBigEndian(std::string_view bytes, std::size_t offset) {
    if (bytes.size() < offset + 4) throw std::runtime_error("a texture is cut short");
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(offset, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return static_cast<int>(value);
}

}  // namespace

Texture::Texture(Pixels pixels)
    : _pixels(std::make_shared<Pixels>(std::move(pixels))), _width(_pixels->width), _height(_pixels->height) {}

Texture::Texture(std::function<std::string()> readPng) : _readPng(std::move(readPng)) {}

int Texture::width() const {
    if (_width < 0) readSize();
    return _width;
}

int Texture::height() const {
    if (_height < 0) readSize();
    return _height;
}

void Texture::readSize() const {
    const std::string png = _readPng();
    _width = readBigEndian(png, pngWidthOffset);
    _height = readBigEndian(png, pngHeightOffset);
}

std::shared_ptr<const Pixels> Texture::pixels() const {
    return _pixels ? _pixels : std::make_shared<Pixels>(Pixels::decode(_readPng()));
}

std::function<Pixels()> Texture::readForDecoding() const {
    return [png = _readPng()] { return Pixels::decode(png); };
}

Pixels& Texture::edit(Rows rows) {
    if (!_pixels) _pixels = std::make_shared<Pixels>(Pixels::decode(_readPng()));
    _edits.push_back({std::max(rows.begin, 0), std::min(rows.end, _pixels->height)});
    return *_pixels;
}

Texture::Rows Texture::rowsEditedSince(std::size_t revision) const {
    if (revision >= _edits.size()) return {};
    Rows all = _edits[revision];
    for (std::size_t i = revision; i < _edits.size(); ++i) {
        all = {std::min(all.begin, _edits[i].begin), std::max(all.end, _edits[i].end)};
    }
    return all;
}

}  // namespace vesper
