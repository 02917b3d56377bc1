/*
 * Gathers samples from the mixer or straight from a clip as one flat list, `Mixer::channels`
 * values to a frame.
 */
#include "support/Listening.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/OggStream.h"

namespace vesper {

std::vector<float> listen(std::size_t frames) {
    // An odd size, so that starts and seams fall inside buffers.
    constexpr std::size_t buffer = 1001 * Mixer::channels;
    std::vector<float> output(frames * Mixer::channels);
    for (std::size_t done = 0; done < output.size(); done += buffer) {
        // The last buffer is cut to what is left: 2500 frames come as 1001, 1001 and 498.
        engine().get<Mixer>().render(std::span(output).subspan(done, std::min(buffer, output.size() - done)));
    }
    return output;
}

std::vector<float> samplesOf(const AudioClip& clip) {
    std::vector<float> samples(clip.frames() * Mixer::channels);
    OggStream(clip.bytes()).read(0, samples);
    return samples;
}

float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    // Stays 0 for an empty list.
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace vesper
