#pragma once

#include "playtest/Options.h"
#include "playtest/Script.h"

namespace vesper {

/// Throws `PlaytestFailure` for the first line that could never run, so that a slip costs no playing time.
void checkScript(const Script& script);

/// Starts the game and runs the script from where `progress` stands. Returns the process's status, having reported a
/// failure with its line, a dump and a screenshot.
int runScript(const Script& script, const PlaytestOptions& options, PlaytestProgress& progress);

}  // namespace vesper
