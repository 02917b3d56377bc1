#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vesper {

/// One typeface of a font file. The file is opened on first use, and every operation throws `StorageError` when it
/// cannot be.
class FontFace {
public:
    /// Coverage, top row first. `left` and `top` place its corner, from the start of the baseline.
    struct Raster {
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<std::uint8_t> coverage;
    };

    /// `index` chooses among the faces of a collection.
    FontFace(std::string file, int index);
    ~FontFace();

    /// Throws `StorageError` now if the file cannot be opened, and leaves a closed file closed until it is used: a
    /// font's later faces serve only the characters that its first lacks, and a large collection holds megabytes
    /// while open.
    void check();
    /// In ems; none for a character without a glyph.
    std::optional<float> advance(char32_t character);
    /// At `size` pixels to the em, moved right by a fraction of a pixel. A character without a glyph gives
    /// the face's sign for that.
    Raster rasterise(char32_t character, float size, float shift = 0);

private:
    struct Opened;

    Opened& open();

    std::string _file;
    int _index;
    std::unique_ptr<Opened> _opened;
    std::unordered_map<char32_t, std::optional<float>> _advances;
};

}  // namespace vesper
