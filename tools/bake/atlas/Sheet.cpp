#include "bake/atlas/Sheet.h"

#include "engine/render/DrawList.h"
#include "engine/render/ShelfPacker.h"

#include <fmt/core.h>

#include <map>

namespace vesper::bake {
namespace {

constexpr int pageWidth = 1024;
constexpr int maxPageHeight = 2048;
/// A group up to this size stays together, so that widgets and icons are drawn in few calls.
constexpr int wholeGroupArea = 1536 * 1024;
/// Of a larger group, such as the faces, little is seen at a time.
constexpr int areaPerSheet = 512 * 512;
/// Figures, cards, scenery and big effects get a page each.
constexpr int largeArea = 280 * 280;
/// One texel of the most reduced copy of a page. Pictures are padded by it and start on multiples of it, so that
/// neighbours never bleed into each other.
constexpr int grain = 1 << DrawList::maxReduction;

/// In pixels from the top left.
struct Region {
    int left = 0, top = 0, width = 0, height = 0;
};

struct Cutout {
    Pixels pixels;
    Region kept;
    std::size_t page = 0;
    ShelfPacker::Place place;
};

int padded(int length) {
    return (length + grain - 1) / grain * grain + 2 * grain;
}

Pixels unpremultiplied(const Picture& picture) {
    const std::vector<std::uint8_t> bytes = rasterise(picture);
    Pixels pixels(picture.width, picture.height);
    const std::uint8_t* source = bytes.data();
    for (Color32& pixel : pixels.data) {
        if (const int alpha = source[3]; alpha > 0) {
            const auto straight = [alpha](int channel) {
                return static_cast<std::uint8_t>(std::min((channel * 255 + alpha / 2) / alpha, 255));
            };
            pixel = {straight(source[0]), straight(source[1]), straight(source[2]), source[3]};
        }
        source += 4;
    }
    return pixels;
}

/// What is not transparent, with enough of a margin for its edges to fade out.
Region visibleRegion(const Pixels& pixels) {
    int left = pixels.width, top = pixels.height, right = 0, bottom = 0;
    for (int row = 0; row < pixels.height; ++row) {
        for (int column = 0; column < pixels.width; ++column) {
            if (pixels.at(column, row).a == 0) continue;
            left = std::min(left, column);
            right = std::max(right, column + 1);
            top = std::min(top, row);
            bottom = row + 1;
        }
    }
    if (right == 0) return {0, 0, 1, 1};
    left = std::max(left - grain, 0);
    top = std::max(top - grain, 0);
    return {left, top, std::min(right + grain, pixels.width) - left, std::min(bottom + grain, pixels.height) - top};
}

Cutout cutOut(const Picture& picture) {
    Cutout cutout{.pixels = unpremultiplied(picture)};
    const bool isSliced = picture.border != std::array<float, 4>{};
    cutout.kept = isSliced ? Region{0, 0, picture.width, picture.height} : visibleRegion(cutout.pixels);
    return cutout;
}

std::vector<ShelfPacker> arrange(std::vector<Cutout>& cutouts) {
    std::vector<Cutout*> tallestFirst;
    for (Cutout& cutout : cutouts) tallestFirst.push_back(&cutout);
    std::ranges::stable_sort(tallestFirst, std::greater{}, [](const Cutout* cutout) { return cutout->kept.height; });

    std::vector<ShelfPacker> pages;
    for (Cutout* cutout : tallestFirst) {
        const int width = padded(cutout->kept.width);
        const int height = padded(cutout->kept.height);
        for (;; ++cutout->page) {
            if (cutout->page == pages.size())
                pages.emplace_back(std::max(pageWidth, width), std::max(maxPageHeight, height));
            if (const auto place = pages[cutout->page].add(width, height)) {
                cutout->place = *place;
                break;
            }
        }
    }
    return pages;
}

/// The padding repeats the picture's edges, so that stretched and tiled pictures show no seam.
void paste(const Cutout& cutout, Pixels& page) {
    const Region& kept = cutout.kept;
    for (int row = 0; row < padded(kept.height); ++row) {
        const int sourceRow = kept.top + std::clamp(row - grain, 0, kept.height - 1);
        for (int column = 0; column < padded(kept.width); ++column) {
            const int sourceColumn = kept.left + std::clamp(column - grain, 0, kept.width - 1);
            page.at(cutout.place.left + column, cutout.place.top + row) = cutout.pixels.at(sourceColumn, sourceRow);
        }
    }
}

Rect fractionsOf(const Region& region, const Pixels& whole) {
    const Vec2 size(whole.width, whole.height);
    const Vec2 corner(region.left, whole.height - region.top - region.height);
    return Rect::fromCorners(corner / size, (corner + Vec2(region.width, region.height)) / size);
}

StoredSprite describe(const Picture& picture, const Cutout& cutout, const PackedSheet::Page& page) {
    StoredSprite stored{.texture = page.name};
    Sprite& sprite = stored.sprite;
    sprite.size = Vec2(picture.width, picture.height);
    sprite.pivot = {picture.pivotX, picture.pivotY};
    sprite.pixelsPerUnit = picture.pixelsPerUnit;
    sprite.border = {picture.border[0], picture.border[1], picture.border[2], picture.border[3]};
    sprite.visible = fractionsOf(cutout.kept, cutout.pixels);
    sprite.uv = fractionsOf(
        {cutout.place.left + grain, cutout.place.top + grain, cutout.kept.width, cutout.kept.height}, page.pixels);
    return stored;
}

}  // namespace

std::vector<Sheet> planSheets(std::span<const Picture> pictures) {
    struct Filling {
        int groupArea = 0;
        std::size_t sheet = 0;
        int area = 0;
        int sheets = 0;
    };
    std::map<std::string, Filling> groups;
    for (const Picture& picture : pictures) {
        if (const int area = picture.width * picture.height; area < largeArea) groups[picture.group].groupArea += area;
    }

    std::vector<Sheet> sheets;
    for (const Picture& picture : pictures) {
        const int area = picture.width * picture.height;
        if (area >= largeArea) {
            sheets.push_back({picture.name, {&picture}});
            continue;
        }
        Filling& filling = groups[picture.group];
        const bool isFull = filling.groupArea > wholeGroupArea && filling.area + area > areaPerSheet;
        if (filling.sheets == 0 || isFull) {
            filling = {filling.groupArea, sheets.size(), 0, filling.sheets + 1};
            sheets.push_back({fmt::format("{}-{}", picture.group, filling.sheets), {}});
        }
        filling.area += area;
        sheets[filling.sheet].pictures.push_back(&picture);
    }
    return sheets;
}

PackedSheet packSheet(const Sheet& sheet) {
    std::vector<Cutout> cutouts;
    for (const Picture* picture : sheet.pictures) cutouts.push_back(cutOut(*picture));

    PackedSheet packed;
    for (const ShelfPacker& page : arrange(cutouts)) {
        packed.pages.push_back({fmt::format("{}-page{}", sheet.name, packed.pages.size() + 1),
                                Pixels(page.usedWidth(), page.usedHeight())});
    }
    for (std::size_t i = 0; i < cutouts.size(); ++i) {
        PackedSheet::Page& page = packed.pages[cutouts[i].page];
        paste(cutouts[i], page.pixels);
        packed.sprites.push_back(describe(*sheet.pictures[i], cutouts[i], page));
    }
    return packed;
}

}  // namespace vesper::bake
