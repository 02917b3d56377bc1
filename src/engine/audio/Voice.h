#pragma once

#include "engine/audio/Mixer.h"

namespace vesper {

class OggStream;

/// One playback inside the mixer. Its place in the clip follows from the clock alone, so time can pass
/// without any decoding; the decoder is opened when samples are first wanted.
class Voice {
public:
    Voice(Mixer::VoiceId id, Playback playback, std::int64_t startFrame);
    ~Voice();

    Mixer::VoiceId id() const { return _id; }
    const std::string& group() const { return _playback.group; }
    void setVolume(float volume) { _playback.volume = volume; }

    /// A stopped voice lingers for a few milliseconds, to die away without a click.
    void stop() { _stopped = true; }
    bool stopped() const { return _stopped; }
    bool finishedAt(std::int64_t clock) const;

    /// Adds this voice's share of the stereo frames that begin at `clock`.
    void mixInto(std::span<float> output, std::int64_t clock, float groupGain);

private:
    void add(std::span<const float> samples, std::span<float> output, float targetGain);

    Mixer::VoiceId _id;
    Playback _playback;
    std::int64_t _startFrame;
    std::unique_ptr<OggStream> _stream;
    float _gain = 0;
    bool _stopped = false;
};

}  // namespace vesper
