/*
 * Opens the default sound output through SDL, which then pulls samples from the mixer by calling
 * `fill`. A `_device` of 0 means that there is no output, and the other methods then do nothing.
 * The mixer is told whenever a device is attached or lost.
 */
#include "engine/platform/desktop/AudioDevice.h"

#include "engine/audio/Mixer.h"
#include "engine/platform/desktop/FileDescriptor.h"

#include <SDL.h>
#include <fcntl.h>

namespace vesper {
namespace {

constexpr Uint16 framesPerBuffer = 1024;

/// ALSA writes a page of complaints to standard error on a machine without a sound card.
class QuietStandardError {
public:
    QuietStandardError() {
        const FileDescriptor nowhere(::open("/dev/null", O_WRONLY | O_CLOEXEC));
        if (_saved && nowhere) ::dup2(nowhere.get(), STDERR_FILENO);
    }
    ~QuietStandardError() {
        if (_saved) ::dup2(_saved.get(), STDERR_FILENO);
    }

private:
    FileDescriptor _saved{::dup(STDERR_FILENO)};
};

void fill(void* mixer, Uint8* bytes, int count) {
    // SDL counts bytes: 4096 of them are 1024 floats.
    static_cast<Mixer*>(mixer)->render(
        {reinterpret_cast<float*>(bytes), static_cast<std::size_t>(count) / sizeof(float)});
}

}  // namespace

AudioDevice::AudioDevice(Mixer& mixer) : _mixer(mixer) {
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;

    SDL_AudioSpec format{};
    format.freq = Mixer::sampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = Mixer::channels;
    format.samples = framesPerBuffer;
    format.callback = fill;
    format.userdata = &mixer;
    // The final 0 allows no change of format, so SDL converts if necessary and `fill` can rely on
    // floats.
    _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    _mixer.setDeviceAttached(true);
    // SDL opens a device paused, so this starts the sound.
    setPaused(false);
}

AudioDevice::~AudioDevice() {
    close();
}

void AudioDevice::setPaused(bool paused) {
    if (_device != 0) SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}

void AudioDevice::update() {
    if (_device != 0 && SDL_GetAudioDeviceStatus(_device) == SDL_AUDIO_STOPPED) close();
}

void AudioDevice::close() {
    if (_device == 0) return;
    // Closing waits for a running callback, so the mixer is no longer read afterwards.
    SDL_CloseAudioDevice(std::exchange(_device, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _mixer.setDeviceAttached(false);
}

}  // namespace vesper
