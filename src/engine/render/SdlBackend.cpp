#include "engine/render/SdlBackend.h"

#include "engine/render/Sdl.h"
#include "engine/render/Texture.h"

namespace vesper {
namespace {

constexpr int bytesPerPixel = sizeof(Color32);

SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Pixels premultiplied(const Pixels& source, Texture::Rows rows) {
    Pixels result(source.width, rows.end - rows.begin);
    const int pitch = source.width * bytesPerPixel;
    // SDL offers this for one format only, but all that matters to it is that alpha is the last byte.
    SDL_PremultiplyAlpha(result.width, result.height, SDL_PIXELFORMAT_ARGB8888,
                         source.data.data() + static_cast<std::size_t>(rows.begin) * source.width, pitch,
                         SDL_PIXELFORMAT_ARGB8888, result.data.data(), pitch);
    return result;
}

/// Bilinear stretching to half the size gives the mean of each four pixels.
Pixels halved(Pixels source) {
    Pixels result(std::max(source.width / 2, 1), std::max(source.height / 2, 1));
    const auto view = [](Pixels& pixels) {
        return sdl::own(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data.data(), pixels.width, pixels.height, 32,
                                                           pixels.width * bytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                        "cannot reduce a texture");
    };
    sdl::check(SDL_SoftStretchLinear(view(source).get(), nullptr, view(result).get(), nullptr) == 0,
               "cannot reduce a texture");
    return result;
}

void copyRows(SDL_Texture* texture, const Pixels& rows, int top) {
    const SDL_Rect area{0, top, rows.width, rows.height};
    SDL_UpdateTexture(texture, &area, rows.data.data(), rows.width * bytesPerPixel);
}

std::vector<sdl::Owned<SDL_Texture>> makeLevels(SDL_Renderer* renderer, const Pixels& source, int reductions) {
    std::vector<sdl::Owned<SDL_Texture>> levels;
    Pixels pixels = premultiplied(source, {0, source.height});
    for (int level = 0; level <= reductions; ++level) {
        if (level > 0) pixels = halved(std::move(pixels));
        levels.push_back(sdl::own(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height),
            "cannot make a texture"));
        SDL_Texture* texture = levels.back().get();
        SDL_SetTextureBlendMode(texture, premultipliedBlend());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        copyRows(texture, pixels, 0);
    }
    return levels;
}

SDL_Rect toPixels(const Rect& area, float screenHeight) {
    const int left = roundTo(area.left());
    const int top = roundTo(screenHeight - area.top());
    return {left, top, roundTo(area.right()) - left, roundTo(screenHeight - area.bottom()) - top};
}

}  // namespace

struct SdlBackend::Upload {
    std::weak_ptr<Texture> source;
    std::size_t revision = 0;
    /// The full size, then each half of the one before.
    std::vector<sdl::Owned<SDL_Texture>> levels;
};

SdlBackend::SdlBackend(SDL_Renderer* renderer) : _renderer(renderer) {
    sdl::check(SDL_SetRenderDrawBlendMode(_renderer, premultipliedBlend()) == 0, "the game needs OpenGL to draw");
}

SdlBackend::~SdlBackend() = default;

void SdlBackend::reset() {
    _uploads.clear();
    invalidate();
}

bool SdlBackend::draw(const DrawList& list, int left, int top) {
    const bool changed = !_valid || list != _drawn || hasEditedTexture(list);
    if (changed) _drawn = list;
    forgetDeadTextures();
    if (!changed) return false;

    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    const SDL_Rect screen{left, top, roundTo(list.screenSize().x), roundTo(list.screenSize().y)};
    SDL_RenderSetViewport(_renderer, &screen);
    SDL_SetRenderDrawBlendMode(_renderer, premultipliedBlend());
    if (const Color32 fill = list.background(); fill != Color32::from(Color::black())) {
        SDL_SetRenderDrawColor(_renderer, fill.r, fill.g, fill.b, fill.a);
        SDL_RenderFillRect(_renderer, nullptr);
    }
    for (const DrawList::Batch& batch : list.batches()) drawBatch(list, batch);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderSetViewport(_renderer, nullptr);
    _valid = true;
    return true;
}

void SdlBackend::prepare(const AssetPtr<Texture>& texture) {
    forgetDeadTextures();
    if (!_uploads.contains(texture.get())) textureFor(texture, 0);
}

// Before any look-up, as a new texture may lie at the address of one that is gone.
void SdlBackend::forgetDeadTextures() {
    std::erase_if(_uploads, [](const auto& entry) { return entry.second->source.expired(); });
}

bool SdlBackend::hasEditedTexture(const DrawList& list) const {
    return std::ranges::any_of(list.batches(), [this](const DrawList::Batch& batch) {
        const auto found = _uploads.find(batch.texture.get());
        return found != _uploads.end() && found->second->revision != batch.texture->revision();
    });
}

void SdlBackend::drawBatch(const DrawList& list, const DrawList::Batch& batch) {
    static_assert(sizeof(DrawList::Point) == sizeof(SDL_Vertex));
    const SDL_Rect clip = toPixels(batch.clip, list.screenSize().y);
    if (SDL_RectEmpty(&clip)) return;
    SDL_Texture* texture = batch.texture ? textureFor(batch.texture, batch.reduction) : nullptr;
    SDL_RenderSetClipRect(_renderer, &clip);
    SDL_RenderGeometry(_renderer, texture, reinterpret_cast<const SDL_Vertex*>(&list.points()[batch.firstPoint]),
                       batch.pointCount, &list.indices()[batch.firstIndex], batch.indexCount);
}

SDL_Texture* SdlBackend::textureFor(const AssetPtr<Texture>& texture, int reduction) {
    const Texture& source = *texture;
    std::unique_ptr<Upload>& upload = _uploads[&source];
    if (!upload) upload = std::make_unique<Upload>(Upload{.source = texture});

    const bool isEdited = upload->revision != source.revision();
    if (std::ssize(upload->levels) <= reduction || (isEdited && upload->levels.size() > 1)) {
        // Decoding is the slow part, so a stored texture gets all its levels from one.
        const int reductions = source.isStored() ? DrawList::maxReduction : reduction;
        upload->levels = makeLevels(_renderer, *source.pixels(), reductions);
    } else if (isEdited) {
        const Texture::Rows rows = source.rowsEditedSince(upload->revision);
        copyRows(upload->levels.front().get(), premultiplied(*source.pixels(), rows), rows.begin);
    }
    upload->revision = source.revision();
    return upload->levels[reduction].get();
}

}  // namespace vesper
