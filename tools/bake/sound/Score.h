#pragma once

#include "bake/sound/Sampler.h"
#include "bake/sound/Source.h"

namespace vesper::bake {

/// A tune as the sampler wants it. It has one tempo and one metre throughout.
struct Score {
    std::vector<MidiEvent> events;
    double barSeconds = 0;
    int bars = 0;

    double seconds() const { return barSeconds * bars; }
};

/// Compiles tune `number` of an ABC file. Whatever the compiler warns of is an error: above all a bar of the
/// wrong length, or voices that end at different bars.
Score compileScore(const SourceLine& tune, int number);

}  // namespace vesper::bake
