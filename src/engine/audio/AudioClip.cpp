/*
 * Opens the encoded bytes once to check their sample rate and count their frames, keeping the
 * count but not the decoder.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/OggStream.h"

#include <stdexcept>

namespace vesper {

AudioClip::AudioClip(std::string bytes) : _bytes(std::move(bytes)) {
    const OggStream stream(_bytes);
    // Undecodable bytes report 0 and fail here too.
    if (stream.sampleRate() != Mixer::sampleRate) throw std::runtime_error("The sound is not 44.1 kHz Ogg Vorbis");
    _frames = stream.frames();
}

double AudioClip::length() const {
    return static_cast<double>(_frames) / Mixer::sampleRate;
}

}  // namespace vesper
