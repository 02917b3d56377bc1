#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vesper::bake {

/// Clips that are rendered together: one effect, or a theme's intro and loop.
struct SoundJob {
    std::vector<std::string> addresses;
    std::filesystem::path source;
    /// All the text that decides the output.
    std::string fingerprint;
};

/// Lists what `music/` and `sounds/` hold, without rendering. Throws "file:line: message".
std::vector<SoundJob> listSounds(const std::filesystem::path& contentDir);

/// Ogg Vorbis bytes, one per address. Thread-safe. Throws when the result is silent, clips, clicks at a seam or
/// misses the loudness that all themes share.
std::vector<std::string> renderSound(const SoundJob& job);

}  // namespace vesper::bake
