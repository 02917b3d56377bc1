// The sound operations of `R`. While the application quits there is no `SoundManager`, and they do nothing.

#include "app/Definitions.h"
#include "assets/R.h"
#include "assets/sound/BGMData.h"
#include "assets/sound/SoundManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"

namespace vesper::R {
namespace {

// In seconds; used when the requested type has no theme, so the music fades out.
constexpr float noThemeFadeDuration = 0.2f;

/// Music stays out of the cache, so that a theme is freed when it ends.
AssetPtr<AudioClip> loadMusic(BGM key) {
    return load<AudioClip>(key, false);
}

const char* volumeParam(bool isSE) {
    return isSE ? Definitions::AudioParams::seVolume : Definitions::AudioParams::bgmVolume;
}

}  // namespace

void playSE(SE type, float volume) {
    // The manager is checked before the clip is loaded, so nothing is loaded while quitting.
    if (const auto manager = SoundManager::instance()) manager->playSE(load<AudioClip>(type), volume);
}

void playSE(std::string_view name, float volume) {
    // A name that matches an `SE` value takes the typed path. Any other name is appended to the
    // effects' default root and loaded as a path, and a failed load is only logged.
    if (const std::optional<SE> type = enumFromName<SE>(name)) return playSE(*type, volume);
    const auto manager = SoundManager::instance();
    if (!manager) return;

    const std::string path = getDefaultRoot<SE>(false).append(name);
    if (const AssetPtr<AudioClip> clip = load<AudioClip>(path)) {
        manager->playSE(clip, volume);
    } else {
        logWarning("Failed to load SE: {}", path);
    }
}

void playBGM(BGMType type, float volume) {
    // A type without a row, such as `Invalid`, stops the music rather than leaving the old theme
    // on.
    const BGMData* data = BGMTypeExtension::getData(type);
    if (!data) {
        if (const auto manager = SoundManager::instance()) manager->stopBGM(noThemeFadeDuration);
    } else if (data->intro) {
        // The 0 is not a hard cut: the player takes it as a request for its own fade duration, so
        // the previous theme still fades out.
        playBGM(*data->intro, data->loop, data->looping, 0, volume);
    } else {
        playBGM(data->loop, data->looping, 0, volume);
    }
}

void playBGM(BGM type, bool looping, float fadeDuration, float volume) {
    if (const auto manager = SoundManager::instance()) manager->playBGM(loadMusic(type), looping, fadeDuration, volume);
}

void playBGM(BGM intro, BGM loop, bool looping, float fadeDuration, float volume) {
    if (const auto manager = SoundManager::instance()) {
        manager->playBGM(loadMusic(intro), loadMusic(loop), looping, fadeDuration, volume);
    }
}

float getVolume(bool isSE) {
    const auto manager = SoundManager::instance();
    // Levels are in decibels, so the fallback 0 means unchanged loudness and not silence. Code
    // that stores the result must first make sure that the manager exists.
    return manager ? manager->getParam(volumeParam(isSE), 0) : 0;
}

void setVolume(float volume, bool isSE) {
    if (const auto manager = SoundManager::instance()) manager->setParam(volumeParam(isSE), volume);
}

float seVolume() {
    return getVolume(true);
}

void setSeVolume(float volume) {
    setVolume(volume, true);
}

float bgmVolume() {
    return getVolume(false);
}

void setBgmVolume(float volume) {
    setVolume(volume, false);
}

// Needs the `SoundManager` to exist already, since the setters do nothing without it, although the
// log line is written either way. Both values go straight to the mixer in decibels.
void restoreSoundConfig() {
    const Preferences& preferences = platform().preferences();
    const float se = preferences.getFloat(Definitions::PrefsKey::seVolume);
    const float bgm = preferences.getFloat(Definitions::PrefsKey::bgmVolume);
    setSeVolume(se);
    setBgmVolume(bgm);
    logInfo(">>> Restore sound volume (SE: {}, BGM: {})", se, bgm);
}

void saveSoundConfig() {
    // Without the manager both volumes would read as 0 dB and replace the player's own.
    if (!SoundManager::instance()) return;
    Preferences& preferences = platform().preferences();
    // The levels are read back from the mixer, which holds the current values; the preferences are
    // only the stored copy. `save()` comes after both writes so that they are stored together.
    preferences.setFloat(Definitions::PrefsKey::seVolume, seVolume());
    preferences.setFloat(Definitions::PrefsKey::bgmVolume, bgmVolume());
    preferences.save();
    logInfo(">>> Save sound volume (SE: {}, BGM: {})", seVolume(), bgmVolume());
}

}  // namespace vesper::R
