#pragma once

#include "playtest/Driver.h"
#include "playtest/Script.h"

#include <string_view>
#include <vector>

namespace vesper {

/// A word of the script language.
struct Command {
    enum class Timing {
        /// Needs the game on the screen: a life's first frame runs before it.
        Playing,
        /// Takes no time, and holds for the rest of the script, so it is run again after a restart.
        Lasting,
        /// Only before the first command that plays.
        Opening,
    };

    /// The name and its arguments, as `--help` shows them: "drag TARGET DX DY". It also says how many arguments a line
    /// may have: "[NAME]" may be left out, and "NAME..." takes the rest of the line.
    std::string_view usage;
    void (*run)(Driver& driver, const ScriptLine& line);
    Timing timing = Timing::Playing;

    std::string_view name() const { return usage.substr(0, usage.find(' ')); }
};

using Commands = std::vector<Command>;

// Each group has a file of its own in commands/, and is listed in `allCommands`.
Commands playerCommands();
Commands runCommands();
Commands platformCommands();
Commands monkeyCommands();
Commands playCommands();
Commands stateCommands();

const Commands& allCommands();

/// Throws `PlaytestFailure` for an unknown command or a wrong number of arguments.
const Command& commandOf(const ScriptLine& line);

}  // namespace vesper
