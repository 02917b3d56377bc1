#pragma once

#include "bake/sound/Signal.h"

#include <vector>

namespace vesper::bake {

/// A General MIDI channel message at a time.
struct MidiEvent {
    enum Kind { NoteOff = 0x8, NoteOn = 0x9, Control = 0xB, Program = 0xC, Pressure = 0xD };
    static constexpr int drumChannel = 9;

    double seconds = 0;
    int kind = NoteOn;
    int channel = 0;
    int first = 0;
    int second = 0;
};

enum class Acoustics { Dry, Hall };

/// Plays the events, in any order, on the sound bank's instruments, for `seconds` in all.
Signal playOnSampler(std::vector<MidiEvent> events, double seconds, Acoustics acoustics);

}  // namespace vesper::bake
