#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace vesper {

/// Plays one clip at a time, and any number of one-shots over it, through a group of the mixer.
/// It falls silent when it is disabled or destroyed.
class AudioSource final : public Component {
public:
    const AssetPtr<AudioClip>& clip() const { return _clip; }
    /// A different clip, or none, stops the present one and cancels its scheduled start.
    void setClip(AssetPtr<AudioClip> clip);

    bool loop() const { return _loop; }
    /// Takes effect at the next start.
    void setLoop(bool loop) { _loop = loop; }

    float volume() const { return _volume; }
    void setVolume(float volume);

    void play() { start(std::nullopt); }
    /// Starts the clip at `time` of the audio clock, to the sample.
    void playScheduled(double time) { start(time); }
    /// Plays at the source's present volume times `volumeScale`.
    void playOneShot(AssetPtr<AudioClip> clip, float volumeScale = 1);
    /// Stops the one-shots too.
    void stop();
    /// True also while the clip waits for its start, and while a one-shot sounds.
    bool isPlaying() const;

    void fields(Fields& f) override;

protected:
    void onDisable() override { stop(); }

private:
    void start(std::optional<double> time);

    AssetPtr<AudioClip> _clip;
    std::string _group;
    float _volume = 1;
    bool _loop = false;
    Mixer::VoiceId _voice = 0;
    std::vector<Mixer::VoiceId> _oneShots;
};

}  // namespace vesper
