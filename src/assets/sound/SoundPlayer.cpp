/*
 * Schedules music on pairs of sources and limits how often effects start. A new theme fades the
 * current pair out, moves to an idle pair and starts there, while `onUpdate` advances the fades
 * and frees pairs that have finished. Effects share one source, and a history of recent starts
 * decides whether another may play. `onWake` has to run before any playback, because it sets up
 * the mixer and drops incomplete pairs.
 */
#include "assets/sound/SoundPlayer.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace vesper {

bool SoundPlayer::BGMSource::isPlaying(const AssetPtr<AudioClip>& introClip,
                                       const AssetPtr<AudioClip>& loopClip) const {
    return _playing && intro->clip() == introClip && loop->clip() == loopClip;
}

void SoundPlayer::BGMSource::play(AssetPtr<AudioClip> clip, bool looping, float volume) {
    play(nullptr, std::move(clip), looping, volume);
}

void SoundPlayer::BGMSource::play(AssetPtr<AudioClip> introClip, AssetPtr<AudioClip> loopClip, bool looping,
                                  float volume) {
    // Cuts off whatever the pair still plays and clears any fade left from an earlier stop;
    // otherwise the new music would begin fading at once.
    stop();
    // Must be read before the clips are moved away below.
    _playing = introClip || loopClip;
    intro->setClip(std::move(introClip));
    loop->setClip(std::move(loopClip));
    setVolume(volume);
    intro->setLoop(false);
    loop->setLoop(looping);
    if (!intro->clip()) return loop->play();

    // One reading for both: the audio thread may move the clock between two, which would open a gap.
    const double start = engine().get<Mixer>().time() + loopDelay;
    // With the clock at 12.0 and an intro of 8 seconds, the intro starts at 12.1 and the loop at
    // 20.1.
    intro->playScheduled(start);
    loop->playScheduled(start + intro->clip()->length());
}

void SoundPlayer::BGMSource::stop(float fadeDuration) {
    // A fade only sets the timer here. The pair counts as playing until `update()` reaches the
    // end, which keeps it from being picked for the next theme.
    if (fadeDuration > 0) {
        _fadeDuration = fadeDuration;
        _elapsedTime = 0;
        return;
    }
    intro->stop();
    loop->stop();
    onStop();
}

void SoundPlayer::BGMSource::onStop() {
    _playing = false;
    _elapsedTime = 0;
    _fadeDuration = 0;
    // Letting go of the clips allows uncached music to be freed.
    intro->setClip(nullptr);
    loop->setClip(nullptr);
}

void SoundPlayer::BGMSource::update() {
    if (!_playing || !fading()) return;
    _elapsedTime += engine().clock().unscaledDelta();
    // The base volume must stay as it was, or each frame would scale an already reduced value.
    // From 0.8 with a fade of 0.2 seconds, the volume after 0.05 seconds is 0.8 * 0.75 = 0.6.
    setVolume(_volume * (1 - _elapsedTime / _fadeDuration), false);
    if (!fading()) onStop();
}

void SoundPlayer::BGMSource::setVolume(float volume, bool updateBaseVolume) {
    intro->setVolume(volume);
    loop->setVolume(volume);
    if (updateBaseVolume) _volume = clamp01(volume);
}

void SoundPlayer::BGMSource::fields(Fields& f) {
    f("intro", intro);
    f("loop", loop);
}

Mixer& SoundPlayer::mixer() const {
    return engine().get<Mixer>();
}

double SoundPlayer::currentTime() const {
    return engine().clock().realTime();
}

void SoundPlayer::playBGM(AssetPtr<AudioClip> clip, bool looping, float fadeDuration, float volume) {
    playBGM(nullptr, std::move(clip), looping, fadeDuration, volume);
}

void SoundPlayer::playBGM(AssetPtr<AudioClip> intro, AssetPtr<AudioClip> loop, bool looping, float fadeDuration,
                          float volume) {
    // When every pair is busy the current one may be fading out, and would leave the request in silence.
    if (currentBGMSource().isPlaying(intro, loop) && !currentBGMSource().fading()) return;
    // This also selects the pair for the next line, so the order matters.
    stopBGM(fadeDuration);
    currentBGMSource().play(std::move(intro), std::move(loop), looping, volume);
}

void SoundPlayer::stopBGM(float fadeDuration) {
    currentBGMSource().stop(fadeDuration > 0 ? fadeDuration : _fadeDuration);
    // The search runs after the stop, so a pair that was stopped without a fade can be reused at
    // once. With no idle pair the index stays, and the next theme cuts off the one fading there.
    const auto idle = std::find_if(_bgmSources.begin(), _bgmSources.end(), [](auto& pair) { return !pair.playing(); });
    if (idle != _bgmSources.end()) _currentBGMSource = static_cast<std::size_t>(idle - _bgmSources.begin());
}

void SoundPlayer::playSE(AssetPtr<AudioClip> clip, float volume) {
    // The history holds one entry for each recent clip, so the limit counts different clips and
    // not sounds. At the limit even a new clip is dropped without a log line.
    if (!clip || clip->length() <= 0 || _seHistory.size() >= _maxSe) return;
    const double now = currentTime();
    const auto last = _seHistory.find(clip);
    // With an interval of 0.1, a clip started at 5.00 is skipped at 5.06 and plays again at 5.12.
    if (last != _seHistory.end() && now - last->second < _seInterval) {
        logWarning("Skip to play SE: {}", clip->name());
        return;
    }
    _seSource->playOneShot(clip, volume);
    _seHistory[std::move(clip)] = now;
}

void SoundPlayer::setMute(bool mute, float fadeDuration) {
    // Repeating the current state must not start another transition.
    if (mute == _isMute) return;
    mixer().transitionTo(mute ? _muteSnapshot : _defaultSnapshot, fadeDuration);
    _isMute = mute;
}

void SoundPlayer::fields(Fields& f) {
    Component::fields(f);
    f("mixerGroups", _mixerGroups);
    f("mixerSnapshots", _mixerSnapshots);
    f("defaultSnapshot", _defaultSnapshot);
    f("muteSnapshot", _muteSnapshot);
    f("seSource", _seSource);
    f("maxSe", _maxSe);
    f("seInterval", _seInterval);
    f("bgmSources", _bgmSources);
    f("fadeDuration", _fadeDuration);
}

void SoundPlayer::onWake() {
    mixer().configure(_mixerGroups, _mixerSnapshots);
    // Later code uses both sources unchecked. At least one pair has to remain, since
    // `currentBGMSource()` throws on an empty list.
    std::erase_if(_bgmSources, [](const BGMSource& pair) { return !pair.intro || !pair.loop; });
    _seHistory.reserve(_maxSe);
}

void SoundPlayer::onUpdate() {
    for (BGMSource& pair : _bgmSources) pair.update();
    const double now = currentTime();
    std::erase_if(_seHistory, [&](const auto& entry) {
        const double age = now - entry.second;
        // A clip shorter than the interval leaves the history once its length has passed, so it
        // may repeat sooner.
        return age > _seInterval || age > entry.first->length();
    });
}

}  // namespace vesper
