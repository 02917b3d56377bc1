#pragma once

#include "bake/sound/Signal.h"

#include <string>
#include <string_view>

namespace vesper::bake {

/// A whole Ogg Vorbis file of exactly the signal's length.
std::string encodeVorbis(const Signal& signal);
/// Decodes as the game does.
Signal decodeVorbis(std::string_view bytes);

}  // namespace vesper::bake
