/*
 * Wraps vorbisfile so that a block of bytes in memory reads as stereo floats from a given frame
 * on. Its callbacks serve the bytes through `MemoryFile`. When opening fails the decoder is
 * dropped, and a null decoder then stands for silence and zeros in the other methods.
 */
#include "engine/audio/OggStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>

namespace vesper {
namespace {

/// Lets the decoder read bytes in memory as if they were a file.
struct MemoryFile {
    std::string_view bytes;
    std::size_t offset = 0;

    static std::size_t read(void* target, std::size_t size, std::size_t count, void* self) {
        auto& file = *static_cast<MemoryFile*>(self);
        const std::size_t copied = file.bytes.copy(static_cast<char*>(target), size * count, file.offset);
        file.offset += copied;
        return copied / size;
    }

    static int seek(void* self, ogg_int64_t distance, int whence) {
        auto& file = *static_cast<MemoryFile*>(self);
        ogg_int64_t target = distance;
        if (whence == SEEK_CUR) target += tell(self);
        if (whence == SEEK_END) target += std::ssize(file.bytes);
        // The end itself is a valid offset, but nothing beyond it, as `string_view::copy` throws
        // when it starts past the end.
        if (target < 0 || target > std::ssize(file.bytes)) return -1;
        file.offset = static_cast<std::size_t>(target);
        return 0;
    }

    static long tell(void* self) { return static_cast<long>(static_cast<MemoryFile*>(self)->offset); }
};

}  // namespace

// Kept on the heap because vorbisfile holds on to the address of `source`, which therefore must
// not move.
struct OggStream::Decoder {
    MemoryFile source;
    OggVorbis_File file{};
};

OggStream::OggStream(std::string_view bytes) : _decoder(std::make_unique<Decoder>()) {
    _decoder->source.bytes = bytes;
    // There is no close callback, since the bytes belong to the caller.
    const ov_callbacks callbacks{MemoryFile::read, MemoryFile::seek, nullptr, MemoryFile::tell};
    if (ov_open_callbacks(&_decoder->source, &_decoder->file, nullptr, 0, callbacks) != 0) _decoder.reset();
}

OggStream::~OggStream() {
    if (_decoder) ov_clear(&_decoder->file);
}

std::int64_t OggStream::frames() const {
    return _decoder ? ov_pcm_total(&_decoder->file, -1) : 0;
}

int OggStream::sampleRate() const {
    return _decoder ? static_cast<int>(ov_info(&_decoder->file, -1)->rate) : 0;
}

void OggStream::read(std::int64_t position, std::span<float> output) {
    std::fill(output.begin(), output.end(), 0.0f);
    if (!_decoder) return;
    OggVorbis_File* file = &_decoder->file;
    if (ov_pcm_tell(file) != position && ov_pcm_seek(file, position) != 0) return;

    for (std::size_t filled = 0; filled + 1 < output.size();) {
        float** planes = nullptr;
        const long frames = ov_read_float(file, &planes, static_cast<int>((output.size() - filled) / 2), nullptr);
        // Zero is the end of the stream and a negative count an error; what is left of `output`
        // keeps its zeros.
        if (frames <= 0) return;
        // Mono goes to both sides; channels past the second are not heard.
        const float* right = planes[ov_info(file, -1)->channels > 1 ? 1 : 0];
        for (long i = 0; i < frames; ++i) {
            output[filled++] = planes[0][i];
            output[filled++] = right[i];
        }
    }
}

}  // namespace vesper
