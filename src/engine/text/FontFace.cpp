/*
 * Measures and rasterises the characters of one font file through FreeType. The file is opened at
 * the first need and then stays open, with FreeType reading pieces of it through the callbacks
 * here. Advances are cached in ems, independent of size; rasters are made afresh at each call and
 * copied out, because FreeType reuses its glyph slot.
 */
#include "engine/text/FontFace.h"

#include "engine/storage/Bundle.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cstdio>

namespace vesper {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 toFixed(float pixels) {
    // 12.5 pixels become 800.
    return roundTo(pixels * 64);
}

/// Reads the part of the file that FreeType asks for. Left to itself, FreeType maps the whole file, and each glyph that
/// it reads brings the pages around it into the game's memory: megabytes of the large collections.
unsigned long readFont(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    auto* file = static_cast<std::FILE*>(stream->descriptor.pointer);
    // FreeType uses a count of 0 as a bare seek, where a nonzero result means failure. For a real
    // read the result is the number of bytes, and 0 means failure.
    if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) return count == 0 ? 1 : 0;
    return count == 0 ? 0 : std::fread(buffer, 1, count, file);
}

void closeFont(FT_Stream stream) {
    if (stream->descriptor.pointer) std::fclose(static_cast<std::FILE*>(stream->descriptor.pointer));
    // FreeType closes the stream when it releases the face, and `~Opened` calls this again; the
    // null keeps the file from being closed twice.
    stream->descriptor.pointer = nullptr;
}

}  // namespace

// FreeType keeps the address of `stream`, so this must not be copied or moved while a face is
// open.
struct FontFace::Opened {
    Opened() = default;
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    ~Opened() {
        // The library goes first, since releasing its face still uses the stream. The call after
        // it closes a file that no face ever took over.
        FT_Done_FreeType(library);
        closeFont(&stream);
    }

    FT_StreamRec stream{};
    FT_Library library = nullptr;
    /// Owned by the library.
    FT_Face face = nullptr;
    float size = 0;
};

FontFace::FontFace(std::string file, int index) : _file(std::move(file)), _index(index) {}

FontFace::~FontFace() = default;

// `_opened` is set only after everything has succeeded. A failure frees the partial state through
// the local pointer, and a later call starts again.
FontFace::Opened& FontFace::open() {
    if (_opened) return *_opened;
    auto opened = std::make_unique<Opened>();
    const auto fail = [this] { return StorageError("the font " + _file + " is missing or damaged"); };
    if (FT_Init_FreeType(&opened->library) != 0) throw fail();
    std::FILE* file = std::fopen(_file.c_str(), "rb");
    if (!file) throw fail();
    opened->stream.descriptor.pointer = file;
    opened->stream.read = readFont;
    opened->stream.close = closeFont;
    const long size = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
    if (size < 0) throw fail();
    opened->stream.size = static_cast<unsigned long>(size);
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = &opened->stream;
    if (FT_Open_Face(opened->library, &arguments, _index, &opened->face) != 0 || !FT_IS_SCALABLE(opened->face))
        throw fail();
    _opened = std::move(opened);
    return *_opened;
}

// Throws if the font cannot be opened, and closes it again otherwise, so checking many fonts does
// not keep them all open. One already in use is left alone.
void FontFace::check() {
    if (_opened) return;
    open();
    _opened.reset();
}

std::optional<float> FontFace::advance(char32_t character) {
    if (const auto known = _advances.find(character); known != _advances.end()) return known->second;
    FT_Face face = open().face;
    const FT_UInt glyph = FT_Get_Char_Index(face, character);
    FT_Fixed units = 0;
    std::optional<float> ems;
    // Glyph 0 stands for a missing character. An advance of 1024 units in a face with 2048 to the
    // em gives 0.5.
    if (glyph != 0 && FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &units) == 0) {
        ems = static_cast<float>(units) / static_cast<float>(face->units_per_EM);
    }
    // Misses are cached as well, so the file is not asked again about a character it lacks.
    return _advances[character] = ems;
}

FontFace::Raster FontFace::rasterise(char32_t character, float size, float shift) {
    Opened& opened = open();
    // At 72 dots per inch a point is a pixel, so the size can be passed as pixels. It is
    // remembered only after success, so a failed size is tried again.
    if (opened.size != size && FT_Set_Char_Size(opened.face, 0, toFixed(size), 72, 72) != 0) return {};
    opened.size = size;
    FT_Vector offset{toFixed(shift), 0};
    // The transform persists in the face, so it is set at each call, even for a shift of 0.
    FT_Set_Transform(opened.face, nullptr, &offset);
    // Light hinting fits only heights to the pixel grid, so glyphs keep the widths that layout measured.
    const FT_Int32 flags = FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP;
    if (FT_Load_Char(opened.face, character, flags) != 0) return {};

    const FT_GlyphSlotRec& slot = *opened.face->glyph;
    Raster raster{
        slot.bitmap_left, slot.bitmap_top, static_cast<int>(slot.bitmap.width), static_cast<int>(slot.bitmap.rows), {}};
    const std::uint8_t* row = slot.bitmap.buffer;
    // Rows can be padded, so the step is the pitch while only `width` bytes are copied. A blank
    // glyph has no pixels and leaves the coverage empty.
    for (int i = 0; row && i < raster.height; ++i, row += slot.bitmap.pitch) {
        raster.coverage.insert(raster.coverage.end(), row, row + raster.width);
    }
    return raster;
}

}  // namespace vesper
