/*
 * Sums the playing voices into stereo output and runs the sample clock that their timing rests on.
 * When rendering, each voice adds itself at its group's gain, the master blend and the limiter
 * shape the sum, and then the clock moves and finished voices are dropped. Without a device the
 * clock follows the frame time instead and nothing is decoded. One mutex guards the state: public
 * entry points take it, and the private helpers expect it to be held already, as it is not
 * recursive.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/core/Fields.h"

#include <algorithm>
#include <cmath>

namespace vesper {
namespace {

constexpr float loudestDecibels = 20;
/// How much gain the limiter gives back per sample: all of it in a quarter of a second.
constexpr float limiterRecovery = 4.0f / Mixer::sampleRate;

// For example, -20 dB gives 0.1 and 0 dB gives 1; the floor gives exactly 0, which the formula
// would not.
float gainOf(float decibels) {
    return decibels <= Mixer::silentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

std::int64_t framesIn(double seconds) {
    return std::llround(seconds * Mixer::sampleRate);
}

template <class Items, class Member>
auto* findBy(Items& items, Member member, std::string_view name) {
    const auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.*member == name; });
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

void MixerGroup::fields(Fields& f) {
    f("name", name);
    f("parameter", parameter);
    f("decibels", decibels);
}

void MixerSnapshot::fields(Fields& f) {
    f("name", name);
    f("decibels", decibels);
}

// Defined here, where `Voice` is complete, because the owned voices have to be deleted.
Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::render(std::span<float> output) {
    std::fill(output.begin(), output.end(), 0.0f);
    const std::lock_guard lock(_mutex);
    for (const auto& voice : _voices) voice->mixInto(output, _clock, groupGain(voice->group()));
    finishOutput(output);
    // Comes last, since the voices and the master blend above take the clock as the time of the
    // first frame in `output`.
    moveClock(std::ssize(output) / channels);
}

void Mixer::advance(double seconds) {
    const std::lock_guard lock(_mutex);
    if (_deviceAttached) return;
    double frames = 0;
    // Carries the fraction of a frame over: a call for 1/144 s is worth 306.25 frames, so three
    // such calls move 306 and the fourth 307.
    _partialFrame = std::modf(_partialFrame + seconds * sampleRate, &frames);
    // Only rendering fades a stopped voice out, so here it has to go at once; a looping one would
    // otherwise stay for good.
    std::erase_if(_voices, [](const auto& voice) { return voice->stopped(); });
    moveClock(static_cast<std::int64_t>(frames));
}

void Mixer::animate() {
    advance(engine().clock().unscaledDelta());
}

void Mixer::setDeviceAttached(bool attached) {
    const std::lock_guard lock(_mutex);
    _deviceAttached = attached;
}

double Mixer::time() const {
    const std::lock_guard lock(_mutex);
    return static_cast<double>(_clock) / sampleRate;
}

Mixer::VoiceId Mixer::play(const Playback& playback) {
    const std::lock_guard lock(_mutex);
    const VoiceId id = ++_lastId;
    // An absent or empty clip still gets an id, but one that never plays. It must not become a
    // voice, which divides by the clip's length.
    if (playback.clip && playback.clip->frames() > 0) {
        const std::int64_t start = playback.startTime ? framesIn(*playback.startTime) : _clock;
        _voices.push_back(std::make_unique<Voice>(id, playback, start));
    }
    return id;
}

void Mixer::stop(VoiceId id) {
    const std::lock_guard lock(_mutex);
    if (Voice* voice = find(id)) voice->stop();
}

void Mixer::setVolume(VoiceId id, float volume) {
    const std::lock_guard lock(_mutex);
    if (Voice* voice = find(id)) voice->setVolume(volume);
}

bool Mixer::playing(VoiceId id) const {
    const std::lock_guard lock(_mutex);
    const Voice* voice = find(id);
    return voice && !voice->stopped();
}

void Mixer::configure(std::vector<MixerGroup> groups, std::vector<MixerSnapshot> snapshots) {
    const std::lock_guard lock(_mutex);
    _groups = std::move(groups);
    _snapshots = std::move(snapshots);
    _master = {.to = _snapshots.empty() ? 1 : gainOf(_snapshots.front().decibels)};
}

std::optional<float> Mixer::parameter(std::string_view name) const {
    const std::lock_guard lock(_mutex);
    const MixerGroup* group = findBy(_groups, &MixerGroup::parameter, name);
    return group ? std::optional(group->decibels) : std::nullopt;
}

bool Mixer::setParameter(std::string_view name, float decibels) {
    const std::lock_guard lock(_mutex);
    MixerGroup* group = findBy(_groups, &MixerGroup::parameter, name);
    // Not-a-number is refused first, since it compares false with both limits and `clamp` could
    // not bound it.
    if (!group || std::isnan(decibels)) return false;
    group->decibels = std::clamp(decibels, silentDecibels, loudestDecibels);
    return true;
}

bool Mixer::transitionTo(std::string_view snapshot, double seconds) {
    const std::lock_guard lock(_mutex);
    const MixerSnapshot* target = findBy(_snapshots, &MixerSnapshot::name, snapshot);
    if (!target) return false;
    // The present gain is read before `_master` is overwritten, so a blend cut short continues
    // from where it stood.
    _master = {
        .from = _master.at(_clock), .to = gainOf(target->decibels), .start = _clock, .length = framesIn(seconds)};
    return true;
}

float Mixer::Blend::at(std::int64_t frame) const {
    // A blend of zero length ends here, before the division.
    if (frame >= start + length) return to;
    return std::lerp(from, to, static_cast<float>(frame - start) / static_cast<float>(length));
}

Voice* Mixer::find(VoiceId id) const {
    for (const auto& voice : _voices) {
        if (voice->id() == id) return voice.get();
    }
    return nullptr;
}

float Mixer::groupGain(std::string_view name) const {
    const MixerGroup* group = findBy(_groups, &MixerGroup::name, name);
    return group ? gainOf(group->decibels) : 1;
}

// Ten effects over the music can add up to more than full scale; the output then ducks instead of clipping.
void Mixer::finishOutput(std::span<float> output) {
    std::int64_t frame = _clock;
    for (std::size_t i = 0; i + 1 < output.size(); i += channels) {
        const float gain = _master.at(frame++);
        const float peak = gain * std::max(std::abs(output[i]), std::abs(output[i + 1]));
        // A peak of 1.98 pulls the gain down to 0.5 at once, while the way back up to 1 takes an
        // eighth of a second. Both channels share it, which keeps the stereo balance.
        _limiterGain = std::min(_limiterGain + limiterRecovery, peak > 0.99f ? 0.99f / peak : 1);
        output[i] *= gain * _limiterGain;
        output[i + 1] *= gain * _limiterGain;
    }
}

void Mixer::moveClock(std::int64_t frames) {
    _clock += frames;
    std::erase_if(_voices, [this](const auto& voice) { return voice->finishedAt(_clock); });
}

}  // namespace vesper
