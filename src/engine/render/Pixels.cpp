/*
 * Converts pictures between encoded bytes and RGBA pixels in memory. Decoding goes by content: a
 * JPEG passes through an SDL surface, and whatever else is handed to libpng, which writes straight
 * into the result. Both encoders share one routine, which lends the pixels to SDL as a surface and
 * gathers the output in a string through a custom stream. Failures surface as
 * `std::runtime_error`, and owning pointers release the library objects on a throw.
 */
#include "engine/render/Pixels.h"

#include "engine/render/Sdl.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace vesper {
namespace {

constexpr int bytesPerPixel = sizeof(Color32);
// Bounds a PNG by its header, before its pixels are allocated: at most 8192 x 8192 x 4 bytes, or
// 256 MiB.
constexpr unsigned longestSide = 8192;

/// A stream that appends whatever is written to `bytes`.
sdl::Owned<SDL_RWops> appendTo(std::string& bytes) {
    auto stream = sdl::own(SDL_AllocRW(), "cannot encode a picture");
    // Only the address is kept, so the string must outlive the stream.
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Nothing moves: every seek answers the current length. That serves SDL's tell, a seek by 0
    // from the current position, but suits only writers that go strictly forward.
    stream->seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

/// The library counts its codecs' users without a lock, so the first use must not come from two threads.
void startCodecs() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::string encode(const Pixels& pixels, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
    if (pixels.data.empty()) throw std::runtime_error("cannot encode an empty picture");
    startCodecs();
    // The surface borrows the pixels without copying them, so `pixels` must stay alive and
    // unchanged until the save is done.
    const auto surface = sdl::own(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data.data()), pixels.width, pixels.height, 32,
                                           pixels.width * bytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        "cannot encode a picture");
    std::string bytes;
    // The temporary stream lives until the end of this statement and is closed there, so the
    // savers are told not to close it themselves.
    sdl::check(save(surface.get(), appendTo(bytes).get()) == 0, "cannot encode a picture");
    return bytes;
}

/// Straight into the result: going through a surface would hold a large page in memory twice.
Pixels decodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> release(&image, png_image_free);
    const auto check = [&image](bool succeeded) {
        if (!succeeded) throw std::runtime_error(std::string("cannot decode a picture: ") + image.message);
    };
    check(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    if (std::max(image.width, image.height) > longestSide) throw std::runtime_error("a picture is too large");
    // Set after the header is read, this makes libpng convert whatever the file holds, such as
    // grey or palette, to four channels.
    image.format = PNG_FORMAT_RGBA;
    Pixels pixels(static_cast<int>(image.width), static_cast<int>(image.height));
    // A stride of 0 means rows without padding, which is how `Pixels` lays them out.
    check(png_image_finish_read(&image, nullptr, pixels.data.data(), 0, nullptr));
    return pixels;
}

}  // namespace

// A negative side becomes 0 and leaves `data` empty. The size is computed from the clamped
// members, which are declared, and so initialised, before `data`.
Pixels::Pixels(int width, int height, Color32 fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      data(static_cast<std::size_t>(this->width) * this->height, fill) {}

Coverage::Coverage(int width, int height)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      data(static_cast<std::size_t>(this->width) * this->height) {}

Pixels Coverage::toPixels(PixelRows rows) const {
    Pixels pixels(width, rows.end - rows.begin);
    // With a width of 4, rows 2 to 5 start at byte 8 and cover 12 bytes. The rows must lie within
    // the picture, as nothing here checks them.
    const auto first = data.begin() + static_cast<std::ptrdiff_t>(rows.begin) * width;
    std::transform(first, first + static_cast<std::ptrdiff_t>(pixels.data.size()), pixels.data.begin(),
                   [](std::uint8_t alpha) { return Color32{255, 255, 255, alpha}; });
    return pixels;
}

Pixels Pixels::decode(std::string_view bytes) {
    const char* const failure = "cannot decode a picture";
    startCodecs();
    const auto stream = sdl::own(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), failure);
    // The test puts the stream back where it was, so the JPEG loader still reads from the start.
    if (!IMG_isJPG(stream.get())) return decodePng(bytes);
    auto surface = sdl::own(IMG_LoadJPG_RW(stream.get()), failure);
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = sdl::own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), failure);
    }

    Pixels pixels(surface->w, surface->h);
    const auto* source = static_cast<const char*>(surface->pixels);
    // Surface rows may be padded, so the source advances by its pitch while the result stays
    // tightly packed.
    for (int row = 0; row < pixels.height; ++row, source += surface->pitch) {
        std::memcpy(&pixels.at(0, row), source, sizeof(Color32) * pixels.width);
    }
    return pixels;
}

std::string Pixels::encodePng() const {
    return encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Pixels::encodeJpeg(int quality) const {
    return encode(*this, [quality](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, quality);
    });
}

}  // namespace vesper
