/*
 * Turns a recipe into finished stereo sound. Tones and noise are computed sample by sample, while
 * instrument layers become MIDI events for the sampler. renderEffect brings the layers to a common
 * loudness before mixing them, then adds the room, trims the tail and sets the final level, in
 * that order. One random generator runs through the noise layers in turn.
 */
#include "bake/sound/EffectRecipe.h"
#include "bake/sound/Sampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace vesper::bake {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
// In dB below full scale. The gap leaves headroom for peaks that grow when the clip is encoded.
constexpr float highestPeak = -3;
/// How long an instrument may ring after its last note is let go.
constexpr float ringSeconds = 0.6f;

/// A band-pass filter that stays stable while its centre moves.
class BandPass {
public:
    // `focus` is the centre frequency divided by the bandwidth, so a higher value lets a narrower
    // band through. The state carries over between calls, so a sound needs its own filter, fed in
    // order.
    float process(float input, float hertz, float focus) {
        // The tangent shoots up towards half the sample rate. The limit holds the centre at or
        // below 19845 Hz, which matters because `rise` can push the pitch far above the 12000 Hz
        // that a recipe may write.
        const float g = std::tan(pi * std::min(hertz / Signal::rate, 0.45f));
        const float band = (_first + g * (input - _second)) / (1 + g * (g + 1 / focus));
        _first = 2 * band - _first;
        _second += 2 * g * band;
        // A band holds more of white noise the higher it lies; this evens a sweep out.
        return band / std::sqrt(g);
    }

private:
    float _first = 0;
    float _second = 0;
};

// Moves by equal ratios, as the ear hears pitch: halfway from 200 to 800 Hz is 400, not 500. Needs
// at least one frequency, and none of them 0; readLayer sees to both. With a single one, `next` is
// that same one and the pitch holds still.
float glide(const std::vector<float>& hertz, float progress) {
    const float position = progress * static_cast<float>(hertz.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    const float next = hertz[std::min(index + 1, hertz.size() - 1)];
    return hertz[index] * std::pow(next / hertz[index], position - static_cast<float>(index));
}

// Rises from 0 to 1 along half a cosine, then falls as a square to 0 at the full length. With
// length 0.3 and attack 0.004, the level at 0.152 seconds is 0.5 squared, or 0.25.
float envelope(const EffectLayer& layer, float time) {
    if (time < layer.attack) return 0.5f - 0.5f * std::cos(pi * time / layer.attack);
    const float left = 1 - (time - layer.attack) / (layer.length - layer.attack);
    return left * left;
}

Signal synthesize(const EffectLayer& layer, float pitch, std::minstd_rand& random) {
    Signal signal;
    signal.resize(Signal::framesIn(layer.length));
    BandPass filter;
    float phase = 0;
    for (std::size_t frame = 0; frame < signal.frames(); ++frame) {
        const float time = static_cast<float>(frame) / Signal::rate;
        const float wobble = std::sin(2 * pi * layer.wobble * time);
        const float hertz = pitch * glide(layer.hertz, time / layer.length);
        const float level = envelope(layer, time);
        float sample = 0;
        if (layer.kind == EffectLayer::Kind::Tone) {
            // The phase is summed step by step rather than worked out from the time, so a changing
            // frequency bends the wave without a jump. Wrapping it keeps the float precise in long
            // sounds.
            phase = std::fmod(phase + 2 * pi * hertz * (1 + 0.05f * wobble) / Signal::rate, 2 * pi);
            // The sine shifts its own phase, which adds overtones. Since the shift shrinks with
            // the level, the tone grows duller as it fades; a `bright` of 0 leaves a plain sine.
            sample = std::sin(phase + layer.bright * level * std::sin(phase));
        } else {
            const float white = 2 * static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max()) - 1;
            // Wobble sways the pitch of a tone by 5 percent, but the loudness of noise, between
            // 0.4 and 1.6 times.
            sample = filter.process(white, hertz, layer.focus) * (1 + 0.6f * wobble);
        }
        signal.samples[frame * 2] = signal.samples[frame * 2 + 1] = sample * level;
    }
    return signal;
}

Signal synthesizeRepeats(const EffectLayer& layer, std::minstd_rand& random) {
    Signal signal;
    float pitch = 1;
    for (int i = 0; i < static_cast<int>(layer.repeat); ++i) {
        // Starts are `every` apart whatever the length, so repeats may overlap and add up. With a
        // rise of 1.5 the pitches go 1, 1.5, 2.25.
        signal.mix(synthesize(layer, pitch, random), Signal::framesIn(static_cast<double>(layer.every) * i));
        pitch *= layer.rise;
    }
    return signal;
}

Signal playNotes(const EffectLayer& layer) {
    const int channel = layer.program ? 0 : MidiEvent::drumChannel;
    // The program change stands first in the list, and the sampler keeps the order of events at
    // equal times, so the instrument is set before the notes at 0.
    std::vector<MidiEvent> events{{0, MidiEvent::Program, channel, layer.program.value_or(0), 0}};
    double time = 0;
    for (int i = 0; i < static_cast<int>(layer.repeat); ++i) {
        for (const std::vector<int>& chord : layer.notes) {
            for (const int key : chord) {
                events.push_back({time, MidiEvent::NoteOn, channel, key, 96});
                events.push_back({time + layer.length, MidiEvent::NoteOff, channel, key, 0});
            }
            time += layer.every;
        }
    }

    // Bells and cymbals ignore being let go, and would ring for many seconds.
    Signal signal = playOnSampler(events, time - layer.every + layer.length + ringSeconds, Acoustics::Dry);
    const std::size_t ring = Signal::framesIn(ringSeconds) * 2;
    // Runs backwards from the last sample, which becomes 0, and covers both channels. The signal
    // is longer than the ring, because a layer's length is at least 0.01 seconds.
    for (std::size_t i = 0; i < ring; ++i) {
        const float left = static_cast<float>(i) / static_cast<float>(ring);
        signal.samples[signal.samples.size() - 1 - i] *= left * left;
    }
    return signal;
}

/// A small dull room: echoes at unrelated distances, which differ between the ears.
void addRoom(Signal& signal, float amount) {
    constexpr std::size_t echoFrames[] = {1117, 1153, 1361, 1321, 1613, 1667, 1931, 1879, 2251, 2311};
    signal.resize(signal.frames() + Signal::framesIn(0.8));
    // Echo lines read this copy, so they run side by side and do not feed one another.
    const Signal dry = signal;
    std::size_t ear = 0;
    for (const std::size_t delay : echoFrames) {
        std::vector<float> line(delay);
        float dulled = 0;
        for (std::size_t frame = 0; frame < dry.frames(); ++frame) {
            // The slot still holds what was written `delay` frames ago, so it must be read before
            // it is overwritten. Feeding back 0.7 of the dulled echo makes it die away, losing
            // treble on each round.
            float& slot = line[frame % delay];
            dulled += 0.5f * (slot - dulled);
            slot = dry.samples[frame * 2 + ear] + 0.7f * dulled;
            signal.samples[frame * 2 + ear] += 0.35f * amount * dulled;
        }
        ear = 1 - ear;
    }
}

}  // namespace

Signal renderEffect(const EffectRecipe& recipe) {
    // The default seed is the same on each run, so a recipe gives the same noise every time.
    std::minstd_rand random;
    Signal effect;
    for (const EffectLayer& layer : recipe.layers) {
        const bool played = layer.kind == EffectLayer::Kind::Instrument;
        const Signal part = played ? playNotes(layer) : synthesizeRepeats(layer, random);
        // This must come before the levelling below, which would raise near silence by an enormous
        // gain.
        if (toDecibels(part.peak()) < -70) recipe.source.fail("a layer is silent; is a note out of range?");
        // Layers start out equally loud, so that `gain` means the same for a flute as for a hiss.
        effect.mix(part, Signal::framesIn(layer.at), toGain(layer.gain - part.momentaryLoudness()));
    }
    addRoom(effect, recipe.room);
    effect.trimTail();
    // The smaller gain wins. At a level of -17, an effect measuring 0 dB loud with a peak of 16 dB
    // gets -19 rather than -17, and so ends up 2 dB quieter than asked.
    effect.amplify(
        toGain(std::min(recipe.level - effect.momentaryLoudness(), highestPeak - toDecibels(effect.peak()))));
    return effect;
}

}  // namespace vesper::bake
