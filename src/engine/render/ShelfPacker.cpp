/*
 * Fills a page with rows of rectangles, each new row starting directly below the last, and never
 * moves what it has placed.
 */
#include "engine/render/ShelfPacker.h"

#include <algorithm>

namespace vesper {

std::optional<ShelfPacker::Place> ShelfPacker::add(int width, int height) {
    if (width > _width) return std::nullopt;
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = shelf.height >= height && shelf.filled + width <= _width;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    // A height of 10 passes over a row of 24 while the page can still open a new one.
    const bool isWasteful = !best || best->height > 2 * height;
    if (isWasteful && usedHeight() + height <= _height) best = &_shelves.emplace_back(Shelf{usedHeight(), height, 0});
    if (!best) return std::nullopt;

    const Place place{best->filled, best->top};
    best->filled += width;
    return place;
}

int ShelfPacker::usedWidth() const {
    return _shelves.empty() ? 0 : std::ranges::max(_shelves, {}, &Shelf::filled).filled;
}

}  // namespace vesper
