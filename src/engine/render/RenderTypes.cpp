/*
 * Tells the type registry about the render components and how to load textures and sprites. A
 * texture is only given the means to fetch its bytes, whereas a sprite is read at once and its
 * texture looked up in the storage.
 */
#include "engine/EngineTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/storage/Storage.h"

namespace vesper {
namespace {

AssetPtr<> loadTexture(const AssetSource& source) {
    // The source is captured by copy, because the function outlives this call.
    return std::make_shared<Texture>([source] { return source.bytes(); });
}

AssetPtr<> loadSprite(const AssetSource& source) {
    StoredSprite stored;
    source.read(stored);
    stored.sprite.texture = engine().get<Storage>().find<Texture>(stored.texture);
    if (!stored.sprite.texture) throw StorageError("the texture " + stored.texture + " is missing");
    return std::make_shared<Sprite>(std::move(stored.sprite));
}

}  // namespace

void registerRenderTypes(TypeRegistry& types) {
    types.components<Camera, MeshRenderer, ParticleSystem, SpriteRenderer>();
    types.loader(Texture::kind, loadTexture);
    types.loader(Sprite::kind, loadSprite);
}

}  // namespace vesper
