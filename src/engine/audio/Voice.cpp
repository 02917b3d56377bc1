/*
 * Renders one playback into the mixer's buffer in chunks, deriving each chunk's place in the clip
 * from the clock. The gain moves towards its target a little per frame, and stopping only makes
 * that target 0, so a stopped voice ends once its gain arrives there.
 */
#include "engine/audio/Voice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggStream.h"

#include <algorithm>
#include <array>

namespace vesper {
namespace {

/// Volumes change once a frame; spreading a full change over 10 ms keeps the steps from being heard.
constexpr float gainStep = 100.0f / Mixer::sampleRate;

}  // namespace

Voice::Voice(Mixer::VoiceId id, Playback playback, std::int64_t startFrame)
    : _id(id), _playback(std::move(playback)), _startFrame(startFrame) {}

Voice::~Voice() = default;

bool Voice::finishedAt(std::int64_t clock) const {
    // Also true for a voice stopped before it was ever rendered, whose gain is still 0.
    if (_stopped && _gain == 0) return true;
    return !_playback.looping && clock >= _startFrame + _playback.clip->frames();
}

void Voice::mixInto(std::span<float> output, std::int64_t clock, float groupGain) {
    const std::int64_t end = clock + std::ssize(output) / Mixer::channels;
    const float targetGain = _stopped ? 0 : _playback.volume * groupGain;
    std::array<float, 512 * Mixer::channels> buffer;

    for (std::int64_t now = std::max(clock, _startFrame); now < end && !finishedAt(now);) {
        if (!_stream) {
            _stream = std::make_unique<OggStream>(_playback.clip->bytes());
            // The first samples come at the target level rather than fading in.
            _gain = targetGain;
        }
        const std::int64_t position = (now - _startFrame) % _playback.clip->frames();
        // A chunk never crosses the clip's end: 900 frames into a clip of 1000 it holds at most
        // 100, and a loop wraps on the next turn.
        const std::int64_t frames =
            std::min({end - now, _playback.clip->frames() - position, std::ssize(buffer) / Mixer::channels});
        const auto samples = std::span(buffer).first(static_cast<std::size_t>(frames * Mixer::channels));
        _stream->read(position, samples);
        add(samples, output.subspan(static_cast<std::size_t>((now - clock) * Mixer::channels)), targetGain);
        now += frames;
    }
}

void Voice::add(std::span<const float> samples, std::span<float> output, float targetGain) {
    for (std::size_t i = 0; i < samples.size(); i += Mixer::channels) {
        // Lands on the target exactly, so the test for 0 in `finishedAt` can succeed.
        _gain = std::clamp(targetGain, _gain - gainStep, _gain + gainStep);
        output[i] += samples[i] * _gain;
        output[i + 1] += samples[i + 1] * _gain;
    }
}

}  // namespace vesper
