#include "engine/EngineTypes.h"
#include "engine/render/Texture.h"
#include "engine/storage/Storage.h"
#include "engine/text/DynamicFont.h"
#include "engine/text/FontFace.h"
#include "engine/text/StoredFont.h"

#include <filesystem>

namespace vesper {
namespace {

/// Fonts share their faces, which stay open from scene to scene.
struct OpenFaces {
    std::map<std::pair<std::string, int>, std::shared_ptr<FontFace>> faces;
};

std::shared_ptr<FontFace> openFace(const StoredFont::Face& stored) {
    std::shared_ptr<FontFace>& face = engine().get<OpenFaces>().faces[{stored.file, stored.index}];
    if (face) return face;
    const std::string file = engine().get<Storage>().root() + "/" + stored.file;
    if (!std::filesystem::is_regular_file(file)) throw StorageError("the font " + file + " is missing");
    return face = std::make_shared<FontFace>(file, stored.index);
}

AssetPtr<> loadFont(const AssetSource& source) {
    StoredFont stored;
    source.read(stored);
    if (stored.faces.empty()) {
        AssetPtr<Texture> texture = engine().get<Storage>().find<Texture>(stored.texture);
        if (!texture) throw StorageError("the texture " + stored.texture + " is missing");
        return std::make_shared<BitmapFont>(stored.metrics, stored.bitmapGlyphs(), std::move(texture));
    }
    std::vector<std::shared_ptr<FontFace>> faces;
    std::ranges::transform(stored.faces, std::back_inserter(faces), openFace);
    return std::make_shared<DynamicFont>(stored.metrics, std::move(faces));
}

}  // namespace

void registerTextTypes(TypeRegistry& types) {
    types.loader(Font::kind, loadFont);
}

}  // namespace vesper
