/*
 * Turns play and stop calls into voices of the shared mixer and remembers only their ids. One id
 * is kept for the main clip and a list for the one-shots. An id may outlive its voice: the mixer
 * then finds nothing and ignores the call.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Fields.h"

#include <algorithm>

namespace vesper {
namespace {

Mixer& mixer() {
    return engine().get<Mixer>();
}

bool sounds(Mixer::VoiceId voice) {
    return mixer().playing(voice);
}

}  // namespace

void AudioSource::setClip(AssetPtr<AudioClip> clip) {
    if (clip == _clip) return;
    mixer().stop(_voice);
    _clip = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    // Only the main voice follows a change; one-shots keep the volume they started with.
    _volume = clamp01(volume);
    mixer().setVolume(_voice, _volume);
}

void AudioSource::start(std::optional<double> time) {
    if (!isActiveAndEnabled()) return;
    mixer().stop(_voice);
    _voice = mixer().play({.clip = _clip, .group = _group, .volume = _volume, .looping = _loop, .startTime = time});
}

void AudioSource::playOneShot(AssetPtr<AudioClip> clip, float volumeScale) {
    if (!isActiveAndEnabled()) return;
    // Forgets one-shots that have ended, as the list would otherwise grow with each shot until the
    // next stop.
    std::erase_if(_oneShots, [](Mixer::VoiceId voice) { return !sounds(voice); });
    _oneShots.push_back(mixer().play({.clip = std::move(clip), .group = _group, .volume = _volume * volumeScale}));
}

void AudioSource::stop() {
    mixer().stop(_voice);
    for (const Mixer::VoiceId voice : _oneShots) mixer().stop(voice);
    _oneShots.clear();
}

bool AudioSource::isPlaying() const {
    return sounds(_voice) || std::any_of(_oneShots.begin(), _oneShots.end(), sounds);
}

void AudioSource::fields(Fields& f) {
    Component::fields(f);
    f("clip", _clip);
    f("group", _group);
    f("volume", _volume);
    f("loop", _loop);
}

}  // namespace vesper
