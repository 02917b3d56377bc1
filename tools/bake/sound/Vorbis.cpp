/*
 * Turns a stereo signal into an Ogg Vorbis file in memory, and such a file back into a signal.
 * Encoding feeds interleaved frames to the encoder in steps; each step yields packets, which
 * gather in the Ogg stream until `finish` flushes them as pages into the byte string. Headers go
 * out first, in pages of their own, and the end must be announced before the last pages are
 * written.
 */
#include "bake/sound/Vorbis.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/OggStream.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace vesper::bake {
namespace {

static_assert(Signal::rate == Mixer::sampleRate, "The mixer does not resample");

constexpr float quality = 0.7f;

class Encoder {
public:
    Encoder() {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, 2, Signal::rate, quality) != 0) {
            throw std::runtime_error("The Vorbis encoder refused its settings");
        }
        vorbis_analysis_init(&_state, &_info);
        // The block is built on the state and the state on the info, so the order is fixed, and
        // the destructor goes through it backwards.
        vorbis_block_init(&_state, &_block);
        ogg_stream_init(&_stream, 1);
        // The Vorbis mapping for Ogg wants audio to begin on a new page, hence the flush that ends
        // `writeHeaders`.
        writeHeaders();
    }
    // libvorbis links these structures by pointers to one another, which a copy would leave
    // pointing into the original.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ~Encoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_info_clear(&_info);
    }

    void write(const float* interleaved, int frames) {
        float** planes = vorbis_analysis_buffer(&_state, frames);
        // Splits the channels: sample 5 goes to `planes[1][2]`, the right channel of the third
        // frame.
        for (int i = 0; i < frames * 2; ++i) planes[i % 2][i / 2] = interleaved[i];
        vorbis_analysis_wrote(&_state, frames);
        writePackets();
    }

    // To be called once, as the last call: a count of zero tells libvorbis that the stream has
    // ended, and the bytes are moved out.
    std::string finish() {
        vorbis_analysis_wrote(&_state, 0);
        writePackets();
        writePages();
        return std::move(_bytes);
    }

private:
    void writeHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
        vorbis_comment_clear(&comment);
        writePages();
    }

    void writePackets() {
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            ogg_packet packet;
            // The packet can be taken straight from the analysis because the VBR setup uses no
            // bitrate management.
            vorbis_analysis(&_block, &packet);
            ogg_stream_packetin(&_stream, &packet);
        }
    }

    void writePages() {
        for (ogg_page page; ogg_stream_flush(&_stream, &page) != 0;) {
            _bytes.append(page.header, page.header + page.header_len);
            _bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info{};
    vorbis_dsp_state _state{};
    vorbis_block _block{};
    ogg_stream_state _stream{};
    std::string _bytes;
};

}  // namespace

std::string encodeVorbis(const Signal& signal) {
    constexpr std::size_t step = 4096;
    Encoder encoder;
    // 10000 frames are written as 4096, 4096 and 1808. An empty signal skips the loop, so `write`
    // is never given the zero count that would end the stream.
    for (std::size_t frame = 0; frame < signal.frames(); frame += step) {
        encoder.write(&signal.samples[frame * 2], static_cast<int>(std::min(step, signal.frames() - frame)));
    }
    return encoder.finish();
}

Signal decodeVorbis(std::string_view bytes) {
    OggStream stream(bytes);
    Signal signal;
    signal.resize(static_cast<std::size_t>(stream.frames()));
    stream.read(0, signal.samples);
    return signal;
}

}  // namespace vesper::bake
