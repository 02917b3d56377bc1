#pragma once

#include <optional>
#include <vector>

namespace vesper {

/// Finds room for rectangles on a page, in rows of like height. It wastes least when they come tallest first.
class ShelfPacker {
public:
    struct Place {
        int left = 0, top = 0;
    };

    ShelfPacker(int width, int height) : _width(width), _height(height) {}

    /// None when the page is too full.
    std::optional<Place> add(int width, int height);

    int usedWidth() const;
    int usedHeight() const { return _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height; }

private:
    struct Shelf {
        int top = 0, height = 0, filled = 0;
    };

    int _width, _height;
    std::vector<Shelf> _shelves;
};

}  // namespace vesper
