#pragma once

#include "engine/audio/AudioSource.h"

#include <unordered_map>

namespace vesper {

/// Plays the game's effects and music on the audio sources of its template, and sets the mixer up for them.
/// Effects are thinned out, so that a burst of hits is one sound. Music has several pairs of sources, so that
/// one theme can fade out while the next begins.
class SoundPlayer final : public Component {
public:
    /// Seconds between asking for a theme and the start of its intro: time enough to schedule both clips.
    static constexpr double loopDelay = 0.1;

    /// The two sources of one piece of music: `intro` plays once, and `loop` follows it to the sample.
    class BGMSource {
    public:
        Ref<AudioSource> intro;
        Ref<AudioSource> loop;

        /// True until the pair is stopped, even when a clip that does not loop has ended.
        bool playing() const { return _playing; }
        bool fading() const { return _elapsedTime < _fadeDuration; }
        bool isPlaying(const AssetPtr<AudioClip>& clip) const { return isPlaying(nullptr, clip); }
        bool isPlaying(const AssetPtr<AudioClip>& introClip, const AssetPtr<AudioClip>& loopClip) const;

        void play(AssetPtr<AudioClip> clip, bool looping, float volume = 1);
        /// Without an intro the loop starts at once; with neither clip the pair stays idle.
        void play(AssetPtr<AudioClip> introClip, AssetPtr<AudioClip> loopClip, bool looping, float volume = 1);
        void stop(float fadeDuration = 0);
        void update();
        void setVolume(float volume, bool updateBaseVolume = true);

        void fields(Fields& f);

    private:
        void onStop();

        bool _playing = false;
        float _volume = 1;
        float _elapsedTime = 0;
        float _fadeDuration = 0;
    };

    Mixer& mixer() const;
    double currentTime() const;

    /// Asking for the music that is already playing changes nothing.
    void playBGM(AssetPtr<AudioClip> clip, bool looping = true, float fadeDuration = 0, float volume = 1);
    void playBGM(AssetPtr<AudioClip> intro, AssetPtr<AudioClip> loop, bool looping = true, float fadeDuration = 0,
                 float volume = 1);
    /// A duration of 0 means the template's.
    void stopBGM(float fadeDuration = 0);
    void playSE(AssetPtr<AudioClip> clip, float volume = 1);
    void setMute(bool mute, float fadeDuration = 0);

    void fields(Fields& f) override;

protected:
    void onWake() override;
    void onUpdate() override;

private:
    BGMSource& currentBGMSource() { return _bgmSources.at(_currentBGMSource); }

    std::vector<MixerGroup> _mixerGroups;
    std::vector<MixerSnapshot> _mixerSnapshots;
    std::string _defaultSnapshot = "Snapshot";
    std::string _muteSnapshot = "Mute";
    Ref<AudioSource> _seSource;
    std::uint32_t _maxSe = 10;
    float _seInterval = 0.1f;
    std::vector<BGMSource> _bgmSources;
    float _fadeDuration = 0.2f;

    bool _isMute = false;
    std::size_t _currentBGMSource = 0;
    /// When each recent effect was last started.
    std::unordered_map<AssetPtr<AudioClip>, double> _seHistory;
};

}  // namespace vesper
