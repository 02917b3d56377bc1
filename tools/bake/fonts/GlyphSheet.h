#pragma once

#include "engine/render/Pixels.h"
#include "engine/text/StoredFont.h"

#include <set>

namespace vesper {
class DynamicFont;
}

namespace vesper::bake {

/// Rasterises those of the characters that `source` has at its native size, with a blank for the line feed.
/// Adds their glyphs to `font`, and gives the texture.
Pixels drawGlyphSheet(const DynamicFont& source, const std::set<char32_t>& characters, StoredFont& font);

}  // namespace vesper::bake
