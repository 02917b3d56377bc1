#pragma once

#include "bake/sound/Signal.h"
#include "bake/sound/Source.h"

namespace vesper::bake {

/// The level, in dB, to which every theme is brought.
inline constexpr float themeLoudness = -22;

/// One `X:` section of an ABC file. Its title names the clip.
struct Tune {
    std::string name;
    int number = 0;
    SourceLine source;

    bool loops() const { return name.ends_with("_Loop"); }
};

/// An ABC file: one tune, or an intro and then a loop.
struct Theme {
    std::vector<Tune> tunes;
};

Theme readTheme(const std::filesystem::path& file);

/// One clip per tune, cut so that intro runs into loop, and loop into itself, without a seam.
std::vector<Signal> renderTheme(const Theme& theme);

}  // namespace vesper::bake
