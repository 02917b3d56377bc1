/*
 * Draws a picture's SVG text with librsvg onto a Cairo surface that writes straight into the
 * result's own memory, then reorders the bytes in place. Library objects are held by owning
 * pointers, so they are released on the throwing paths too.
 */
#include "bake/pictures/Pictures.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace vesper::bake {
namespace {

// The release function is part of the type, so the pointer needs no stored deleter.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

// Takes ownership of the error, which may be null; the message text is copied before the error is
// freed.
[[noreturn]] void fail(const Picture& picture, GError* error) {
    const Owned<GError, g_error_free> owned(error);
    const std::string reason = error ? error->message : "cannot be drawn";
    throw std::runtime_error(picture.source.string() + ":1: " + picture.name + ": " + reason);
}

/// Cairo keeps a pixel as one native-endian ARGB word.
void convertToRgba(std::vector<std::uint8_t>& pixels) {
    // The whole word is read before its four bytes are overwritten. 0x80402010 becomes the bytes
    // 40 20 10 80, whatever the machine's byte order.
    for (size_t i = 0; i < pixels.size(); i += 4) {
        std::uint32_t argb = 0;
        std::memcpy(&argb, &pixels[i], sizeof argb);
        pixels[i] = static_cast<std::uint8_t>(argb >> 16);
        pixels[i + 1] = static_cast<std::uint8_t>(argb >> 8);
        pixels[i + 2] = static_cast<std::uint8_t>(argb);
        pixels[i + 3] = static_cast<std::uint8_t>(argb >> 24);
    }
}

}  // namespace

std::vector<std::uint8_t> rasterise(const Picture& picture) {
    GError* error = nullptr;
    const auto* text = reinterpret_cast<const guint8*>(picture.svg.data());
    const Owned<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_data(text, picture.svg.size(), &error));
    if (!svg) fail(picture, error);

    const int stride = picture.width * 4;
    // The vector starts zeroed, which is fully transparent. It must not be resized while the
    // surface exists, since Cairo keeps the pointer.
    std::vector<std::uint8_t> pixels(static_cast<size_t>(stride) * static_cast<size_t>(picture.height));
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_ARGB32, picture.width, picture.height, stride));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)};
    if (!rsvg_handle_render_document(svg.get(), context.get(), &viewport, &error)) fail(picture, error);
    // Cairo may hold back drawing, so it has to be flushed before the memory is read directly.
    cairo_surface_flush(surface.get());

    convertToRgba(pixels);
    return pixels;
}

}  // namespace vesper::bake
