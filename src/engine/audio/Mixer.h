#pragma once

#include "engine/scene/Engine.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vesper {

class AudioClip;
class Fields;
class Voice;

/// Sounds that share one level, which the game reads and writes, in decibels, under the name `parameter`.
struct MixerGroup {
    std::string name;
    std::string parameter;
    float decibels = 0;

    void fields(Fields& f);
};

/// A named level of the whole output, on top of the groups' own.
struct MixerSnapshot {
    std::string name;
    float decibels = 0;

    void fields(Fields& f);
};

/// A request to play one clip.
struct Playback {
    std::shared_ptr<const AudioClip> clip;
    std::string group;
    float volume = 1;
    bool looping = false;
    /// On the audio clock; absent for "now". A time in the past starts part-way in, so that
    /// sounds scheduled together stay together.
    std::optional<double> startTime;
};

/// Adds up everything that is playing, and keeps the audio clock. It knows no device: the platform's
/// audio thread pulls samples through `render`, and where there is no device the frame calls `advance`.
/// Reach it through `engine().get<Mixer>()`; the device must be closed before the engine ends.
class Mixer final : public Service {
public:
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 2;
    /// Levels this low are true silence.
    static constexpr float silentDecibels = -80;

    /// Names one playback; never reused, and never 0.
    using VoiceId = std::uint64_t;

    Mixer();
    ~Mixer() override;

    /// Fills `output` with interleaved stereo samples within [-1, 1] and moves the clock past them.
    void render(std::span<float> output);
    /// Moves the clock without decoding anything. Ignored while a device is attached.
    void advance(double seconds);
    void animate() override;
    /// Says whether something is calling `render`.
    void setDeviceAttached(bool attached);
    /// The audio clock, in seconds: the time of the next sample to be rendered.
    double time() const;

    VoiceId play(const Playback& playback);
    /// Also cancels a start that is still to come.
    void stop(VoiceId id);
    void setVolume(VoiceId id, float volume);
    /// True from `play` until the clip ends or is stopped.
    bool playing(VoiceId id) const;

    /// Replaces the groups and snapshots. The first snapshot takes effect at once.
    void configure(std::vector<MixerGroup> groups, std::vector<MixerSnapshot> snapshots);
    std::optional<float> parameter(std::string_view name) const;
    /// False, and nothing changes, when no group has that parameter or the level is not a number.
    bool setParameter(std::string_view name, float decibels);
    /// Blends from the present level to the snapshot's. False when there is none of that name.
    bool transitionTo(std::string_view snapshot, double seconds);

private:
    /// A straight line between two gains, over a stretch of the audio clock.
    struct Blend {
        float from = 1;
        float to = 1;
        std::int64_t start = 0;
        std::int64_t length = 0;

        float at(std::int64_t frame) const;
    };

    Voice* find(VoiceId id) const;
    float groupGain(std::string_view name) const;
    void finishOutput(std::span<float> output);
    void moveClock(std::int64_t frames);

    mutable std::mutex _mutex;
    std::vector<std::unique_ptr<Voice>> _voices;
    std::vector<MixerGroup> _groups;
    std::vector<MixerSnapshot> _snapshots;
    Blend _master;
    float _limiterGain = 1;
    std::int64_t _clock = 0;
    double _partialFrame = 0;
    VoiceId _lastId = 0;
    bool _deviceAttached = false;
};

}  // namespace vesper
