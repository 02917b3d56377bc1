#pragma once

#include "engine/core/Asset.h"

#include <string>

namespace vesper {

class Font;

/// Swaps a text's font for the built-in one of the same name in the two Chinese languages, and for the system font
/// when the player has forced that.
namespace FontManager {

constexpr const char* systemFontName = "Arial.ttf";

AssetPtr<Font> systemFont();

/// Null when the text keeps its own font. A replacement that is missing is made up for by the system font.
AssetPtr<Font> getAlternativeFont(const std::string& name);

/// Loads the replacement of the story font ahead of the first line of story, as its page is the largest picture of
/// all and would stall the frame that first shows it. For a scene change, while the screen is covered.
void prepareStoryFont();

void clear();

}  // namespace FontManager

}  // namespace vesper
