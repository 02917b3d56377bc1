#pragma once

#include "playtest/Options.h"
#include "playtest/Script.h"

#include <functional>

namespace vesper {

/// Runs each life of the game in a process of its own, so that a restart keeps nothing but what is on disk, and a
/// crash or a hang is still reported with the script's line.
class Supervisor {
public:
    /// Calls `life` in a child process, again after each restart, and returns the status of the last.
    static int run(const Script& script, const std::function<int(PlaytestProgress&)>& life);

    /// Ends the calling life on the spot, and has another started.
    [[noreturn]] static void dieAndRestart();
    /// Tells the watchdog that the calling life is not hanging.
    static void heartbeat();
};

}  // namespace vesper
