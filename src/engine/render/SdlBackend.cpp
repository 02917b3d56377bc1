#include "engine/render/SdlBackend.h"

#include "engine/core/WorkerPool.h"
#include "engine/render/Sdl.h"
#include "engine/render/StoredPicture.h"
#include "engine/render/Texture.h"

#include <SDL_opengl.h>
#include <malloc.h>

#include <algorithm>
#include <bit>
#include <deque>
#include <future>
#include <limits>
#include <ranges>

namespace vesper {
namespace {

constexpr int bytesPerPixel = sizeof(Color32);
/// A picture in memory is copied in strips, so that it is never held twice over.
constexpr int rowsPerStrip = 8 << DrawList::maxReduction;

SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void premultiply(Pixels& pixels) {
    for (Color32& pixel : pixels.data) {
        if (pixel.a == 255) continue;
        const auto scaled = [&pixel](unsigned channel) { return static_cast<std::uint8_t>(channel * pixel.a / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

Pixels premultiplied(const Texture& texture, Texture::Rows rows) {
    Pixels result = texture.rows(rows);
    premultiply(result);
    return result;
}

/// Bilinear stretching to half the size gives the mean of each four pixels.
Pixels halved(const Pixels& source) {
    Pixels result(std::max(source.width / 2, 1), std::max(source.height / 2, 1));
    const auto view = [](const Pixels& pixels) {
        return sdl::own(
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data.data()), pixels.width, pixels.height,
                                               32, pixels.width * bytesPerPixel, SDL_PIXELFORMAT_RGBA32),
            "cannot reduce a texture");
    };
    sdl::check(SDL_SoftStretchLinear(view(source).get(), nullptr, view(result).get(), nullptr) == 0,
               "cannot reduce a texture");
    return result;
}

/// A bit for each reduction of a texture that has a copy.
using LevelSet = unsigned;

constexpr LevelSet upTo(int reduction) {
    return (2u << reduction) - 1;
}

int highestOf(LevelSet levels) {
    return std::bit_width(levels) - 1;
}

/// A band of a stored picture, made ready on a worker: premultiplied, then each halved level.
std::vector<Pixels> bandLevels(const StoredPicture& picture, std::size_t band, int reductions) {
    std::vector<Pixels> levels;
    levels.push_back(picture.decodeBand(band));
    premultiply(levels.back());
    for (int level = 1; level <= reductions; ++level) levels.push_back(halved(levels.back()));
    return levels;
}

void copyRows(SDL_Texture* texture, const Pixels& rows, int top) {
    const SDL_Rect area{0, top, rows.width, rows.height};
    SDL_UpdateTexture(texture, &area, rows.data.data(), rows.width * bytesPerPixel);
}

std::size_t levelBytes(int width, int height, LevelSet levels, int channels = bytesPerPixel) {
    std::size_t bytes = 0;
    for (int level = 0; level <= highestOf(levels); ++level) {
        if (levels & 1u << level) bytes += static_cast<std::size_t>(width) * height * channels >> 2 * level;
    }
    return bytes;
}

}  // namespace

/// The OpenGL calls that SDL does not make for us, found for one renderer: another may load the library anew.
struct OpenGlCalls {
    void (*getInteger)(GLenum, GLint*) = nullptr;
    GLenum (*getError)() = nullptr;
    void (*image)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*) = nullptr;
    void (*compressedImage)(GLenum, GLint, GLenum, GLsizei, GLsizei, GLint, GLsizei, const void*) = nullptr;
    bool drawsBlocks = false;

    bool areFound() const { return getInteger && getError && image && compressedImage; }

    static OpenGlCalls of(SDL_Renderer* renderer) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return {};
        return {
            reinterpret_cast<decltype(getInteger)>(SDL_GL_GetProcAddress("glGetIntegerv")),
            reinterpret_cast<decltype(getError)>(SDL_GL_GetProcAddress("glGetError")),
            reinterpret_cast<decltype(image)>(SDL_GL_GetProcAddress("glTexImage2D")),
            reinterpret_cast<decltype(compressedImage)>(SDL_GL_GetProcAddress("glCompressedTexImage2D")),
            SDL_GL_ExtensionSupported("GL_EXT_texture_compression_s3tc") == SDL_TRUE,
        };
    }
};

namespace {

/// Gives a texture that SDL made new storage of the same size, through OpenGL. False when it keeps its own.
template <class Store>
bool restore(const OpenGlCalls& gl, SDL_Texture* texture, const Store& store) {
    if (!gl.areFound() || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return false;
    // An error left by an earlier call would be taken for this one's.
    for (int left = 8; left > 0 && gl.getError() != GL_NO_ERROR; --left) continue;
    GLint bound = 0;
    gl.getInteger(GL_TEXTURE_BINDING_2D, &bound);
    // A renderer that needs rectangle textures for odd sizes keeps them as they are.
    if (bound != 0) store();
    const bool isStored = bound != 0 && gl.getError() == GL_NO_ERROR;
    SDL_GL_UnbindTexture(texture);
    return isStored;
}

/// Gives a texture that SDL made with four channels the storage of one. SDL goes on copying four channels into it, of
/// which OpenGL keeps the red, and a sample gives that one in all four: for a premultiplied white, red is alpha, so a
/// page of glyphs looks the same in a quarter of the memory.
bool storeOneChannel(const OpenGlCalls& gl, SDL_Texture* texture, int width, int height) {
    return restore(gl, texture, [&] {
        gl.image(GL_TEXTURE_2D, 0, GL_INTENSITY8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    });
}

/// Hands a picture stored as blocks to the graphics card as it is, in an eighth of the memory of its pixels.
bool storeBlocks(const OpenGlCalls& gl, SDL_Texture* texture, const StoredPicture& picture) {
    if (!gl.drawsBlocks) return false;
    const std::string blocks = picture.blocks();
    return restore(gl, texture, [&] {
        gl.compressedImage(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGB_S3TC_DXT1_EXT, picture.width(), picture.height(), 0,
                           static_cast<GLsizei>(blocks.size()), blocks.data());
    });
}

/// What a copy of the texture is expected to take for each pixel.
int channelsOf(const OpenGlCalls& gl, const Texture& texture) {
    return texture.isCoverage() && gl.areFound() ? 1 : bytesPerPixel;
}

struct Levels {
    /// The full size, then each half of the one before; null for a level that is not in the set.
    std::vector<sdl::Owned<SDL_Texture>> textures;
    std::size_t bytes = 0;
};

LevelSet levelsOf(const std::vector<sdl::Owned<SDL_Texture>>& textures) {
    LevelSet levels = 0;
    for (std::size_t level = 0; level < textures.size(); ++level) {
        if (textures[level]) levels |= 1u << level;
    }
    return levels;
}

/// `isCoverage` as for `Texture::markCoverage`.
Levels emptyLevels(SDL_Renderer* renderer, const OpenGlCalls& gl, int width, int height, LevelSet made,
                   bool isCoverage) {
    Levels levels;
    levels.textures.resize(highestOf(made) + 1);
    for (int level = 0; level <= highestOf(made); ++level) {
        if (!(made & 1u << level)) continue;
        const int levelWidth = std::max(width >> level, 1);
        const int levelHeight = std::max(height >> level, 1);
        levels.textures[level] = sdl::own(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, levelWidth, levelHeight),
            "cannot make a texture");
        SDL_Texture* texture = levels.textures[level].get();
        SDL_SetTextureBlendMode(texture, premultipliedBlend());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        if (isCoverage) isCoverage = storeOneChannel(gl, texture, levelWidth, levelHeight);
    }
    levels.bytes = levelBytes(width, height, made, isCoverage ? 1 : bytesPerPixel);
    return levels;
}

Levels makeLevels(SDL_Renderer* renderer, const OpenGlCalls& gl, const Texture& source, int reductions) {
    const int height = source.height();
    Levels levels = emptyLevels(renderer, gl, source.width(), height, upTo(reductions), source.isCoverage());
    for (int top = 0; top < height; top += rowsPerStrip) {
        Pixels strip = premultiplied(source, {top, std::min(top + rowsPerStrip, height)});
        for (int level = 0; level <= reductions; ++level) {
            if (level > 0) strip = halved(strip);
            copyRows(levels.textures[level].get(), strip, top >> level);
        }
    }
    return levels;
}

/// The decoded bands that wait to be copied are held at once, so a frame that brings more waits for some of them.
constexpr std::size_t decodedTogetherBytes = 6 << 20;

/// Left alone, the allocator soon takes blocks of a texture's or a band's size from the heaps of the threads, where
/// their holes are never given back.
void mapLargeBlocksSingly() {
    ::mallopt(M_MMAP_THRESHOLD, 64 << 10);
    ::mallopt(M_TRIM_THRESHOLD, 4 << 20);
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
    /// The full size, then each half of the one before; null for a level that is not made.
    std::vector<sdl::Owned<SDL_Texture>> levels;
    std::size_t bytes = 0;
    std::uint64_t lastShown = 0;
    bool isKept = false;
    /// The full size is blocks, into which no rows can be copied.
    bool hasBlocks = false;
};

SdlBackend::SdlBackend(SDL_Renderer* renderer, std::size_t textureBudget)
    : _renderer(renderer),
      _textureBudget(textureBudget),
      _gl(std::make_unique<const OpenGlCalls>(OpenGlCalls::of(renderer))),
      _workers(std::make_unique<WorkerPool>()) {
    sdl::check(SDL_SetRenderDrawBlendMode(_renderer, premultipliedBlend()) == 0, "the game needs OpenGL to draw");
    mapLargeBlocksSingly();
}

SdlBackend::~SdlBackend() = default;

void SdlBackend::reset() {
    _uploads.clear();
    _flushTarget.reset();
    invalidate();
}

bool SdlBackend::draw(const DrawList& list, int left, int top) {
    const bool isNew = !_valid || list != _drawn;
    if (isNew) _drawn = list;
    if (!upload(list) && !isNew) return false;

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

void SdlBackend::drawBatch(const DrawList& list, const DrawList::Batch& batch) {
    static_assert(sizeof(DrawList::Point) == sizeof(SDL_Vertex));
    const SDL_Rect clip = toPixels(batch.clip, list.screenSize().y);
    if (SDL_RectEmpty(&clip)) return;
    SDL_Texture* texture = batch.texture ? _uploads.at(batch.texture.get())->levels[batch.reduction].get() : nullptr;
    SDL_RenderSetClipRect(_renderer, &clip);
    SDL_RenderGeometry(_renderer, texture, reinterpret_cast<const SDL_Vertex*>(&list.points()[batch.firstPoint]),
                       batch.pointCount, &list.indices()[batch.firstIndex], batch.indexCount);
}

void SdlBackend::prepare(const AssetPtr<Texture>& texture) {
    forgetDeadTextures();
    if (_uploads.contains(texture.get())) return;
    if (texture->isStored()) return decodeStored({{texture, upTo(0)}});
    refresh(texture, 0);
}

bool SdlBackend::upload(const DrawList& list) {
    forgetDeadTextures();
    ++_frame;
    // All are marked first, so that none has to make room for another of the same list.
    for (const DrawList::Batch& batch : list.batches()) {
        if (const auto found = _uploads.find(batch.texture.get()); found != _uploads.end())
            found->second->lastShown = _frame;
    }
    std::vector<Decoding> decodings;
    for (const DrawList::Batch& batch : list.batches()) {
        if (!batch.texture || !needsDecoding(*batch.texture, batch.reduction)) continue;
        // Only the levels that a list shows are made, as a picture drawn small is often never drawn large.
        const LevelSet level = 1u << batch.reduction;
        const auto found = std::ranges::find(decodings, batch.texture, &Decoding::texture);
        if (found == decodings.end()) {
            decodings.push_back({batch.texture, level});
        } else {
            found->levels |= level;
        }
    }
    decodeStored(decodings);
    bool changed = !decodings.empty();
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.texture) changed |= refresh(batch.texture, batch.reduction);
    }
    return changed;
}

bool SdlBackend::needsDecoding(const Texture& texture, int reduction) const {
    if (!texture.isStored()) return false;
    const auto found = _uploads.find(&texture);
    if (found == _uploads.end()) return true;
    const auto& levels = found->second->levels;
    return static_cast<int>(levels.size()) <= reduction || !levels[reduction];
}

SdlBackend::Upload& SdlBackend::uploadOf(const AssetPtr<Texture>& texture) {
    std::unique_ptr<Upload>& upload = _uploads[texture.get()];
    if (!upload) upload = std::make_unique<Upload>(Upload{.source = texture, .lastShown = _frame});
    upload->isKept = texture->isKept();
    return *upload;
}

void SdlBackend::decodeStored(const std::vector<Decoding>& decodings) {
    if (decodings.empty()) return;
    // What the copies that were dropped held goes back to the system before the new ones are made.
    ::malloc_trim(0);
    struct Band {
        Upload* upload;
        int top;
        std::size_t bytes;
        /// The levels that are copied from the decoding.
        LevelSet copied;
        std::future<std::vector<Pixels>> levels;
    };
    std::deque<Band> waiting;
    std::size_t waitingBytes = 0;
    const auto copyFirst = [&] {
        Band band = std::move(waiting.front());
        waiting.pop_front();
        const std::vector<Pixels> levels = band.levels.get();
        for (std::size_t level = 0; level < levels.size(); ++level) {
            if (band.copied & 1u << level) copyRows(band.upload->levels[level].get(), levels[level], band.top >> level);
        }
        waitingBytes -= band.bytes;
    };
    try {
        for (const auto& [texture, wanted] : decodings) {
            // Reading stays on this thread, with the storage; only the decoding moves.
            const std::shared_ptr<const StoredPicture> picture = texture->readStored();
            Upload& upload = uploadOf(texture);
            // The levels that it had are made again with the new ones, from the same decoding.
            const LevelSet made = wanted | levelsOf(upload.levels);
            const int reductions = highestOf(made);
            // Blocks go to the card as they are; only the reduced levels are decoded from them.
            const int width = picture->width(), height = picture->height();
            const bool takesBlocks = picture->isBlocks() && (made & 1u) && _gl->areFound() && _gl->drawsBlocks;
            const int channels = channelsOf(*_gl, *texture);
            const std::size_t blockBytes = static_cast<std::size_t>(width) * height / 2;
            upload.levels.clear();
            upload.bytes = takesBlocks ? levelBytes(width, height, made & ~1u, channels) + blockBytes
                                       : levelBytes(width, height, made, channels);
            keepBudget();
            Levels levels = emptyLevels(_renderer, *_gl, width, height, made, texture->isCoverage());
            LevelSet decoded = made;
            upload.hasBlocks = takesBlocks && storeBlocks(*_gl, levels.textures.front().get(), *picture);
            if (upload.hasBlocks) {
                decoded &= ~1u;
                levels.bytes = upload.bytes;
            }
            upload.levels = std::move(levels.textures);
            upload.bytes = levels.bytes;
            upload.revision = texture->revision();
            for (std::size_t index = 0; decoded && index < picture->bandCount(); ++index) {
                const PixelRows rows = picture->rows(index);
                const std::size_t bytes = levelBytes(picture->width(), rows.end - rows.begin, upTo(reductions));
                while (!waiting.empty() && waitingBytes + bytes > decodedTogetherBytes) copyFirst();
                waiting.push_back({&upload, rows.begin, bytes, decoded, _workers->submit([picture, index, reductions] {
                                       return bandLevels(*picture, index, reductions);
                                   })});
                waitingBytes += bytes;
            }
        }
        while (!waiting.empty()) copyFirst();
    } catch (...) {
        // No half-made copy is left to be drawn.
        for (const Decoding& decoding : decodings) _uploads.erase(decoding.texture.get());
        throw;
    }
}

// Before any look-up, as a new texture may lie at the address of one that is gone.
void SdlBackend::forgetDeadTextures() {
    if (std::erase_if(_uploads, [](const auto& entry) { return entry.second->source.expired(); }) > 0) letGoOfDropped();
}

void SdlBackend::letGoOfDropped() {
    if (!_flushTarget) {
        _flushTarget = {SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 1, 1),
                        SDL_DestroyTexture};
        if (!_flushTarget) return;
    }
    SDL_Texture* const target = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, _flushTarget.get());
    SDL_RenderClear(_renderer);
    SDL_RenderFlush(_renderer);
    SDL_SetRenderTarget(_renderer, target);
}

bool SdlBackend::refresh(const AssetPtr<Texture>& texture, int reduction) {
    Upload& upload = uploadOf(texture);
    const bool isEdited = upload.revision != texture->revision();
    const int levels = static_cast<int>(upload.levels.size());
    if (levels <= reduction || (isEdited && (levels > 1 || upload.hasBlocks))) {
        const int reductions = std::max(reduction, levels - 1);
        upload.levels.clear();
        upload.hasBlocks = false;
        upload.bytes = levelBytes(texture->width(), texture->height(), upTo(reductions), channelsOf(*_gl, *texture));
        keepBudget();
        Levels levels = makeLevels(_renderer, *_gl, *texture, reductions);
        upload.levels = std::move(levels.textures);
        upload.bytes = levels.bytes;
    } else if (isEdited) {
        const Texture::Rows rows = texture->rowsEditedSince(upload.revision);
        copyRows(upload.levels.front().get(), premultiplied(*texture, rows), rows.begin);
    } else {
        return false;
    }
    upload.revision = texture->revision();
    return true;
}

void SdlBackend::keepBudget() {
    std::size_t bytes = 0;
    for (const auto& [texture, upload] : _uploads) bytes += upload->bytes;
    // A kept copy counts, but is never dropped.
    const auto lastShown = [](const auto& entry) {
        return entry.second->isKept ? std::numeric_limits<std::uint64_t>::max() : entry.second->lastShown;
    };
    bool isDropped = false;
    while (bytes > _textureBudget) {
        const auto oldest = std::ranges::min_element(_uploads, {}, lastShown);
        if (lastShown(*oldest) >= _frame) break;
        bytes -= oldest->second->bytes;
        _uploads.erase(oldest);
        isDropped = true;
    }
    if (isDropped) letGoOfDropped();
}

}  // namespace vesper
