/*
 * Holds a picture as pixels, as coverage or as a function that reads its stored bytes, and gives
 * pixels from whichever it has. Edits are logged as spans of rows, so that a holder of an older
 * copy can learn which rows to renew.
 */
#include "engine/render/Texture.h"

#include <stdexcept>

namespace vesper {

Texture::Texture(Pixels pixels)
    : _pixels(std::make_shared<Pixels>(std::move(pixels))), _width(_pixels->width), _height(_pixels->height) {}

Texture::Texture(Coverage coverage)
    : _coverage(std::make_shared<Coverage>(std::move(coverage))),
      _width(_coverage->width),
      _height(_coverage->height) {}

Texture::Texture(std::function<std::string()> read) : _read(std::move(read)) {}

int Texture::width() const {
    // A negative side means that the size is not known yet; one read fills in both.
    if (_width < 0) readSize();
    return _width;
}

int Texture::height() const {
    if (_height < 0) readSize();
    return _height;
}

void Texture::readSize() const {
    const StoredPicture stored(_read());
    _width = stored.width();
    _height = stored.height();
}

std::shared_ptr<const Pixels> Texture::pixels() const {
    if (_pixels) return _pixels;
    if (_coverage) return std::make_shared<Pixels>(_coverage->toPixels({0, _coverage->height}));
    // Decoded anew on each call and not kept here, so the caller should hold on to the result
    // while it needs it.
    return std::make_shared<Pixels>(StoredPicture(_read()).decode());
}

Pixels Texture::rows(Rows rows) const {
    if (_coverage) return _coverage->toPixels(rows);
    // The rows must lie inside the picture, as they are not clamped here. A stored texture is
    // decoded whole even for a few of them.
    const std::shared_ptr<const Pixels> all = pixels();
    Pixels part(all->width, rows.end - rows.begin);
    const auto first = all->data.begin() + static_cast<std::ptrdiff_t>(rows.begin) * all->width;
    std::copy(first, first + static_cast<std::ptrdiff_t>(part.data.size()), part.data.begin());
    return part;
}

std::shared_ptr<const StoredPicture> Texture::readStored() const {
    return std::make_shared<const StoredPicture>(_read());
}

Pixels& Texture::edit(Rows rows) {
    if (_coverage) throw std::logic_error("coverage is edited as coverage");
    // The first edit of a stored texture keeps its decoded pixels from then on, so later reads see
    // the changes.
    if (!_pixels) _pixels = std::make_shared<Pixels>(StoredPicture(_read()).decode());
    _edits.push_back({std::max(rows.begin, 0), std::min(rows.end, _pixels->height)});
    return *_pixels;
}

Coverage& Texture::editCoverage(Rows rows) {
    if (!_coverage) throw std::logic_error("only coverage is edited as coverage");
    _edits.push_back({std::max(rows.begin, 0), std::min(rows.end, _coverage->height)});
    return *_coverage;
}

Texture::Rows Texture::rowsEditedSince(std::size_t revision) const {
    // A revision is a position in the log: after three edits, 3 means that nothing is new.
    if (revision >= _edits.size()) return {};
    Rows all = _edits[revision];
    for (std::size_t i = revision; i < _edits.size(); ++i) {
        // Gives one span around all the edits: rows 10 to 20 and 90 to 100 become 10 to 100.
        all = {std::min(all.begin, _edits[i].begin), std::max(all.end, _edits[i].end)};
    }
    return all;
}

}  // namespace vesper
