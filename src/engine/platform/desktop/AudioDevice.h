#pragma once

#include <cstdint>

namespace vesper {

class Mixer;

/// Plays a mixer through the default sound device for as long as it lives. Without a device the game is just silent.
class AudioDevice {
public:
    explicit AudioDevice(Mixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Silences the output and holds the audio clock.
    void setPaused(bool paused);
    /// Gives the audio clock back to the frames if the device has been unplugged.
    void update();

private:
    void close();

    Mixer& _mixer;
    std::uint32_t _device = 0;
};

}  // namespace vesper
