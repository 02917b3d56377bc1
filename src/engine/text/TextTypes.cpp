#include "engine/EngineTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/storage/Storage.h"
#include "engine/text/DynamicFont.h"
#include "engine/text/FontFace.h"
#include "engine/text/StoredFont.h"

namespace vesper {
namespace {

/// Fonts share their faces, which stay open from scene to scene.
struct OpenFaces {
    std::map<std::pair<std::string, int>, std::shared_ptr<FontFace>> faces;
};

std::shared_ptr<FontFace> openFace(const StoredFont::Face& stored) {
    std::shared_ptr<FontFace>& face = engine().get<OpenFaces>().faces[{stored.file, stored.index}];
    if (face) return face;
    auto opened = std::make_shared<FontFace>(engine().get<Storage>().root() + "/" + stored.file, stored.index);
    // A damaged file is found here, where loading can fail cleanly, and not in the middle of a layout.
    opened->check();
    return face = std::move(opened);
}

AssetPtr<> loadFont(const AssetSource& source) {
    StoredFont stored;
    source.read(stored);
    if (stored.faces.empty()) {
        AssetPtr<Texture> texture = engine().get<Storage>().find<Texture>(stored.texture);
        if (!texture) throw StorageError("the texture " + stored.texture + " is missing");
        // It is the largest texture of all, and its first line is often spoken in mid-scene.
        texture->keepCopy();
        texture->markCoverage();
        engine().get<Renderer>().prepare(texture);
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
