#pragma once

#include "app/SingletonComponent.h"
#include "engine/audio/AudioClip.h"

namespace vesper {

class Mixer;
class SoundPlayer;

/// The service through which all sound goes. It keeps a `SoundPlayer` alive across scenes and forwards to it.
/// Screens that have a key or a theme, rather than a clip, use `R::playSE` and `R::playBGM`.
class SoundManager final : public SingletonComponent<SoundManager> {
public:
    const Ref<SoundPlayer>& player() const { return _player; }
    Mixer& mixer() const;

    void playBGM(AssetPtr<AudioClip> clip, bool looping = true, float fadeDuration = 0, float volume = 1);
    void playBGM(AssetPtr<AudioClip> intro, AssetPtr<AudioClip> loop, bool looping = true, float fadeDuration = 0,
                 float volume = 1);
    /// A duration of 0 means the player's usual short fade.
    void stopBGM(float fadeDuration = 0);
    void playSE(AssetPtr<AudioClip> clip, float volume = 1);
    void setMute(bool mute, float fadeDuration = 0);

    /// The mixer's levels, in decibels. A name that it does not have reads as `defaultValue` and cannot be set.
    float getParam(std::string_view name, float defaultValue) const;
    void setParam(std::string_view name, float value);

protected:
    void onWake() override;

private:
    Ref<SoundPlayer> _player;
};

}  // namespace vesper
