/*
 * Renders MIDI events to a stereo signal with FluidSynth, faster or slower than real time as the
 * machine allows. playOnSampler sorts the events, then alternates between rendering up to an
 * event's time and sending that event, so a message takes effect at its own frame. Each call makes
 * its own synthesiser and shares no notes or instruments with another.
 */
#include "bake/sound/Sampler.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace vesper::bake {
namespace {

constexpr const char* soundBank = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

class Synth {
public:
    explicit Synth(Acoustics acoustics) {
        // The library fills global tables while it makes its first synthesiser, without a lock of its own.
        static std::mutex creation;
        // Held until the constructor returns, so loading the bank is serialised as well; rendering
        // is not.
        const std::lock_guard lock(creation);
        // Without a handler, warnings are dropped. This setting holds for the whole process.
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);

        _settings.reset(new_fluid_settings());
        fluid_settings_t* settings = _settings.get();
        // Must equal the rate that Signal counts frames in, or the sound would come out at the
        // wrong pitch and speed. The settings are filled in before the synthesiser is made from
        // them.
        fluid_settings_setnum(settings, "synth.sample-rate", Signal::rate);
        // Unpacking the whole bank takes seconds; a tune needs a handful of its instruments.
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings, "synth.lock-memory", 0);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        // Effects ask for Dry, because they get their own room in addRoom.
        fluid_settings_setint(settings, "synth.reverb.active", acoustics == Acoustics::Hall);
        fluid_settings_setnum(settings, "synth.reverb.room-size", 0.7);
        fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
        fluid_settings_setnum(settings, "synth.reverb.width", 0.9);
        fluid_settings_setnum(settings, "synth.reverb.level", 0.7);

        _synth.reset(new_fluid_synth(settings));
        if (!_synth || fluid_synth_sfload(_synth.get(), soundBank, 0) == FLUID_FAILED) {
            throw std::runtime_error(std::string("Cannot load the sound bank ") + soundBank);
        }
    }

    void send(const MidiEvent& event) {
        fluid_synth_t* synth = _synth.get();
        switch (event.kind) {
            case MidiEvent::NoteOff: fluid_synth_noteoff(synth, event.channel, event.first); break;
            case MidiEvent::NoteOn: fluid_synth_noteon(synth, event.channel, event.first, event.second); break;
            case MidiEvent::Control: fluid_synth_cc(synth, event.channel, event.first, event.second); break;
            case MidiEvent::Program: fluid_synth_program_change(synth, event.channel, event.first); break;
            // Other kinds, such as Pressure, are read from scores but have no effect on the sound.
            default: break;
        }
    }

    // Extends the signal to an absolute time. Counting frames from the start, not from the
    // previous event, keeps rounding errors from adding up: 0.5 seconds ends at frame 22050
    // however many events came before. For events at the same time there is nothing to render.
    void renderUntil(Signal& signal, double seconds) {
        const std::size_t done = signal.frames();
        const std::size_t end = Signal::framesIn(seconds);
        if (end <= done) return;
        signal.resize(end);
        // Taken after the resize, which may move the samples.
        float* output = &signal.samples[done * 2];
        // Both channels write into one buffer, left from offset 0 and right from offset 1, in
        // steps of 2, which gives the interleaving that Signal expects.
        fluid_synth_write_float(_synth.get(), static_cast<int>(end - done), output, 0, 2, output, 1, 2);
    }

private:
    // Declared before the synthesiser and so destroyed after it, since the synthesiser uses its
    // settings until it is deleted.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth{nullptr, delete_fluid_synth};
};

}  // namespace

Signal playOnSampler(std::vector<MidiEvent> events, double seconds, Acoustics acoustics) {
    // Stable, so that events at equal times keep the caller's order, such as a program change
    // ahead of its first note.
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.seconds < b.seconds; });
    Synth synth(acoustics);
    Signal signal;
    for (const MidiEvent& event : events) {
        // Events later than the end are held to it, so the result is not longer than `seconds`;
        // they are still sent, but no sound follows them.
        synth.renderUntil(signal, std::min(event.seconds, seconds));
        synth.send(event);
    }
    synth.renderUntil(signal, seconds);
    return signal;
}

}  // namespace vesper::bake
