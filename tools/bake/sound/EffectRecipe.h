#pragma once

#include "bake/sound/Signal.h"
#include "bake/sound/Source.h"

#include <optional>

namespace vesper::bake {

/// One ingredient of an effect: a gliding tone, a sweeping band of noise, or notes on an instrument.
/// docs/sound.md describes the keys.
struct EffectLayer {
    enum class Kind { Tone, Noise, Instrument };

    Kind kind = Kind::Tone;
    /// The frequencies that a tone or a band passes through, evenly spread over its length.
    std::vector<float> hertz;
    /// A General MIDI program; absent for the drum kit.
    std::optional<int> program;
    /// MIDI keys: the chords struck in turn.
    std::vector<std::vector<int>> notes;

    float at = 0;
    float length = 0.3f;
    float attack = 0.004f;
    float gain = 0;
    float every = 0.08f;
    float repeat = 1;
    float rise = 1;
    float bright = 0;
    float focus = 1.5f;
    float wobble = 0;
};

struct EffectRecipe {
    std::string name;
    SourceLine source;
    /// The recipe as written.
    std::string text;
    float level = -17;
    float room = 0.15f;
    std::vector<EffectLayer> layers;
};

std::vector<EffectRecipe> readEffects(const std::filesystem::path& file);
Signal renderEffect(const EffectRecipe& recipe);

}  // namespace vesper::bake
