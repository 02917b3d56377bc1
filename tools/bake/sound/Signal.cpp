/*
 * Holds the arithmetic on stereo samples: cutting, mixing, levelling and measuring. Both loudness
 * measures build on blockPowers, one averaging its blocks and the other taking the loudest.
 * Channels are interleaved, so loops over single samples tell the ears apart by even and odd
 * index, and frame counts are doubled on the way in.
 */
#include "bake/sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace vesper::bake {
namespace {

/// The mean power of each tenth of a second, above about 100 Hz.
std::vector<float> blockPowers(const Signal& signal) {
    constexpr std::size_t blockSamples = Signal::rate / 10 * 2;
    constexpr float bassTracking = 0.014f;
    // The extra block holds the remainder, and also gives an empty signal one block of 0, so the
    // callers have a maximum to find.
    std::vector<float> powers(signal.samples.size() / blockSamples + 1);
    float bass[2] = {};
    std::size_t index = 0;
    for (const float sample : signal.samples) {
        const float heard = sample - bass[index % 2];
        // A slow average per ear follows the bass, which is then subtracted. 0.014 * 44100 / (2 *
        // pi) puts the border near 98 Hz.
        bass[index % 2] += heard * bassTracking;
        powers[index++ / blockSamples] += heard * heard / blockSamples;
    }
    return powers;
}

}  // namespace

float toDecibels(float gain) {
    // The floor turns silence into -180 dB instead of minus infinity.
    return 20 * std::log10(std::max(gain, 1e-9f));
}

float toGain(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

std::size_t Signal::framesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * rate));
}

Signal Signal::slice(std::size_t first, std::size_t count) const {
    // Must come first: with `first` past the end, the subtraction below would wrap around to a
    // huge count.
    first = std::min(first, frames());
    const auto part = std::span(samples).subspan(first * 2, std::min(count, frames() - first) * 2);
    return {{part.begin(), part.end()}};
}

void Signal::mix(const Signal& other, std::size_t at, float gain) {
    resize(std::max(frames(), at + other.frames()));
    float* target = samples.data() + at * 2;
    for (const float sample : other.samples) *target++ += sample * gain;
}

void Signal::amplify(float gain) {
    for (float& sample : samples) sample *= gain;
}

void Signal::trimTail() {
    const float floor = peak() * toGain(-48);
    // Strictly louder, so a silent signal, whose floor is 0, is cut down to nothing.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [&](float s) { return std::abs(s) > floor; });
    resize(static_cast<std::size_t>(samples.rend() - last) / 2);

    // Counted in samples: at most 0.2 seconds, and no more than a quarter of a short sound, so
    // that its body keeps its level.
    const std::size_t fade = std::min(samples.size() / 4, framesIn(0.2) * 2);
    for (std::size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

float Signal::peak() const {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

float Signal::loudness() const {
    const std::vector<float> powers = blockPowers(*this);
    // Power a hundred times lower is 20 dB below the loudest block. In silence the limit is 0 and
    // no block falls under it, so `counted` stays above 0.
    const float pause = *std::max_element(powers.begin(), powers.end()) / 100;
    float sum = 0;
    float counted = 0;
    for (const float power : powers) {
        if (power < pause) continue;
        sum += power;
        ++counted;
    }
    return toDecibels(std::sqrt(sum / counted));
}

float Signal::momentaryLoudness() const {
    const std::vector<float> powers = blockPowers(*this);
    return toDecibels(std::sqrt(*std::max_element(powers.begin(), powers.end())));
}

float seamRoughness(const Signal& before, const Signal& after) {
    constexpr std::size_t reach = 1024;
    Signal joined = before.slice(before.frames() - std::min(reach, before.frames()), reach);
    const std::size_t seam = joined.frames();
    joined.mix(after.slice(0, reach), seam);

    // A step this small is lost under any music, however smooth the wave around it.
    float nearby = 0.004f;
    float atSeam = 0;
    const std::vector<float>& s = joined.samples;
    for (std::size_t i = 2; i + 2 < s.size(); ++i) {
        // Two frames have a bend that spans the join: the last of `before` and the first of
        // `after`.
        float& sharpest = i / 2 == seam || i / 2 + 1 == seam ? atSeam : nearby;
        // The step to the next sample minus the step from the last one, within one ear. 0.1, 0.2,
        // 0.3 run straight and give 0; 0.1, 0.1, 0.5 give 0.4.
        sharpest = std::max(sharpest, std::abs(s[i - 2] - 2 * s[i] + s[i + 2]));
    }
    return atSeam / nearby;
}

}  // namespace vesper::bake
