#include "bake/Steps.h"
#include "bake/atlas/Sheet.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

namespace vesper::bake {
namespace {

/// Change this along with the way that sheets are packed.
constexpr std::string_view cacheVersion = "atlas 2";

std::string cacheKey(const Sheet& sheet) {
    std::string key = fmt::format("{} {}\n", cacheVersion, sheet.name);
    for (const Picture* picture : sheet.pictures) {
        key += fmt::format("{} {} {} {} {} {} {}\n", digest(picture->svg), picture->width, picture->height,
                           picture->pivotX, picture->pivotY, picture->pixelsPerUnit, fmt::join(picture->border, " "));
    }
    return key;
}

void bakeSheet(Bake& bake, const Sheet& sheet) {
    std::optional<PackedSheet> packed;
    const auto pack = [&]() -> PackedSheet& { return packed ? *packed : packed.emplace(packSheet(sheet)); };
    const std::string key = cacheKey(sheet);
    const Json sprites = Json::parse(bake.cached(key, [&] { return toJson(pack().sprites).dump(); })).value_or(Json());
    if (sprites.list().size() != sheet.pictures.size()) {
        throw std::runtime_error(bake.options().cacheDir.string() + ": the cache is damaged; delete it");
    }

    std::set<std::string> pages;
    for (std::size_t i = 0; i < sheet.pictures.size(); ++i) {
        const Picture& picture = *sheet.pictures[i];
        bake.place("pictures/" + picture.group, Sprite::kind, picture.name, sprites.list()[i].dump());
        pages.insert(sprites.list()[i]["texture"].text());
    }
    for (const std::string& page : pages) {
        // An opaque page, such as a background's, is stored as blocks that the graphics card draws as they are.
        const auto encode = [&] {
            return StoredPicture::encode(std::ranges::find(pack().pages, page, &PackedSheet::Page::name)->pixels,
                                         StoredPicture::Encoding::blocksWhenOpaque);
        };
        bake.place("atlases", Texture::kind, page, bake.cached(key + page + " pixels 3", encode));
    }
}

}  // namespace

void bakeAtlases(Bake& bake) {
    std::vector<Picture> pictures;
    for (const fs::path& content : bake.options().contentDirs) {
        if (!fs::exists(content / "pictures")) continue;
        std::ranges::move(composePictures(content / "pictures"), std::back_inserter(pictures));
    }
    const std::vector<Sheet> sheets = planSheets(pictures);
    bake.parallelFor(sheets.size(), [&](std::size_t index) { bakeSheet(bake, sheets[index]); });
}

}  // namespace vesper::bake
