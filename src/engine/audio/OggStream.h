#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace vesper {

/// Decodes Ogg Vorbis from memory, a little at a time, as interleaved stereo. The bytes must outlive it.
/// It runs on the audio thread and so never throws: what cannot be decoded is silence.
class OggStream {
public:
    explicit OggStream(std::string_view bytes);
    ~OggStream();

    /// Both are 0 when the bytes are not Ogg Vorbis.
    std::int64_t frames() const;
    int sampleRate() const;

    /// Fills `output` with the frames from `position` on. Reading on from the previous call costs no seek.
    void read(std::int64_t position, std::span<float> output);

private:
    struct Decoder;
    std::unique_ptr<Decoder> _decoder;
};

}  // namespace vesper
