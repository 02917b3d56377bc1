#pragma once

#include "engine/platform/Device.h"

#include <array>
#include <cstdint>
#include <string>

namespace vesper {

/// The command line of a playtest.
struct PlaytestOptions {
    std::string dataFolder;
    std::string assetsFolder;
    std::string newsUrl;
    std::string outFolder = ".";
    /// Empty for the game's own first scene.
    std::string scene;
    std::string language = "en";
    std::uint64_t seed = 1;
    ScreenSize size;
    bool verbose = false;
    /// On the players' own platform and loop, in real time, which is how frame rates are measured.
    bool inWindow = false;
};

/// What outlives the game's process. It lies in memory shared with the supervisor, so it holds plain values only.
struct PlaytestProgress {
    /// The index of the script's line being run.
    std::size_t line = 0;
    /// How often the game has been started before.
    std::uint64_t restarts = 0;
    /// How far the wall clock has moved from the date that every playtest begins on.
    double wallSeconds = 0;
    /// For a command that goes on across restarts: how much of its work is done. 0 when a command begins.
    std::int64_t workDone = 0;
    /// A text that such a command leaves for its next life. Empty when a command begins.
    std::array<char, 1 << 16> notes{};
};

}  // namespace vesper
