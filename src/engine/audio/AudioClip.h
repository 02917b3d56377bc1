#pragma once

#include "engine/core/Asset.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vesper {

/// A sound effect or a piece of music. It stays Ogg Vorbis in memory and is decoded while it plays.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view kind = "audio";

    /// Throws unless `bytes` are Ogg Vorbis at the mixer's sample rate.
    explicit AudioClip(std::string bytes);

    std::string_view bytes() const { return _bytes; }
    std::int64_t frames() const { return _frames; }
    /// In seconds, and exact enough to schedule the next clip by.
    double length() const;

private:
    std::string _bytes;
    std::int64_t _frames = 0;
};

}  // namespace vesper
