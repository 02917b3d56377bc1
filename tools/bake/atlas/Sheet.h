#pragma once

#include "bake/pictures/Pictures.h"
#include "engine/render/Pixels.h"
#include "engine/render/Sprite.h"

#include <span>
#include <string>
#include <vector>

namespace vesper::bake {

/// About a page's worth of pictures of one group, or one large picture: what is packed, and cached, together.
struct Sheet {
    std::string name;
    std::vector<const Picture*> pictures;
};

/// A sheet's pages, and a sprite for each of its pictures, in their order.
struct PackedSheet {
    struct Page {
        std::string name;
        Pixels pixels;
    };

    std::vector<Page> pages;
    std::vector<StoredSprite> sprites;
};

/// Pictures keep their order, so those of one character share a page. The sheets borrow the pictures.
std::vector<Sheet> planSheets(std::span<const Picture> pictures);

/// Rasterises the pictures, trims their transparent margins and packs them.
PackedSheet packSheet(const Sheet& sheet);

}  // namespace vesper::bake
