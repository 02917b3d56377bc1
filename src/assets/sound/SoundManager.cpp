/*
 * Passes sound requests on to a `SoundPlayer` that it creates from a prefab when it wakes.
 * Playing, stopping and muting go to that player and do nothing while there is none. The levels go
 * to the engine's mixer directly, so they do not depend on the player.
 */
#include "assets/sound/SoundManager.h"

#include "assets/R.h"
#include "assets/sound/SoundPlayer.h"

namespace vesper {

void SoundManager::onWake() {
    // The base class wakes first; the player is then created with this object passed along, and
    // until that line every playback call is ignored.
    SingletonComponent::onWake();
    _player = R::instantiate<SoundPlayer>(R::Prefab::SoundPlayer, &object());
}

Mixer& SoundManager::mixer() const {
    return engine().get<Mixer>();
}

void SoundManager::playBGM(AssetPtr<AudioClip> clip, bool looping, float fadeDuration, float volume) {
    if (_player) _player->playBGM(std::move(clip), looping, fadeDuration, volume);
}

void SoundManager::playBGM(AssetPtr<AudioClip> intro, AssetPtr<AudioClip> loop, bool looping, float fadeDuration,
                           float volume) {
    if (_player) _player->playBGM(std::move(intro), std::move(loop), looping, fadeDuration, volume);
}

void SoundManager::stopBGM(float fadeDuration) {
    if (_player) _player->stopBGM(fadeDuration);
}

void SoundManager::playSE(AssetPtr<AudioClip> clip, float volume) {
    if (_player) _player->playSE(std::move(clip), volume);
}

void SoundManager::setMute(bool mute, float fadeDuration) {
    if (_player) _player->setMute(mute, fadeDuration);
}

float SoundManager::getParam(std::string_view name, float defaultValue) const {
    // A level that the mixer lacks gives the caller's default, so a caller cannot tell the two
    // apart.
    return mixer().parameter(name).value_or(defaultValue);
}

void SoundManager::setParam(std::string_view name, float value) {
    mixer().setParameter(name, value);
}

}  // namespace vesper
