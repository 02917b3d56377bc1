#pragma once

#include <cstddef>
#include <vector>

namespace vesper::bake {

float toDecibels(float gain);
float toGain(float decibels);

/// A stretch of stereo sound, and the cutting and measuring that baking does to it.
struct Signal {
    static constexpr int rate = 44100;
    static std::size_t framesIn(double seconds);

    /// Left and right, interleaved.
    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / 2; }
    /// Cuts the end off, or pads it with silence.
    void resize(std::size_t frames) { samples.resize(frames * 2); }
    Signal slice(std::size_t first, std::size_t count) const;

    /// Adds `other` from frame `at` on, growing to hold it.
    void mix(const Signal& other, std::size_t at, float gain = 1);
    void amplify(float gain);
    /// Drops the end that is too quiet to hear beside the peak, and fades out what is left.
    void trimTail();

    float peak() const;
    /// Average power in dB with the deep bass, which the ear underrates, left out. Pauses do not count.
    float loudness() const;
    /// The same for the loudest tenth of a second, which is how loud a short effect seems.
    float momentaryLoudness() const;
};

/// How sharply the wave bends where `before` runs into `after`, against the sharpest bend close by.
/// About 1 or less is no click.
float seamRoughness(const Signal& before, const Signal& after);

}  // namespace vesper::bake
