/*
 * Joins the groups of script commands into one list and finds the command for a script line,
 * checking its argument count against the usage text.
 */
#include "playtest/Commands.h"

#include <fmt/core.h>

#include <algorithm>

namespace vesper {
namespace {

// "drag TARGET DX DY" has three spaces, so it takes exactly three arguments. Each "[" lowers the
// least by one, and "..." lifts the upper limit.
bool takes(const Command& command, std::ptrdiff_t count) {
    const auto most = std::ranges::count(command.usage, ' ');
    const auto least = most - std::ranges::count(command.usage, '[');
    return count >= least && (count <= most || command.usage.find("...") != std::string_view::npos);
}

}  // namespace

const Commands& allCommands() {
    // Built once and never changed afterwards, so the references that `commandOf` returns stay
    // valid.
    static const Commands all = [] {
        const Commands groups[] = {
            playerCommands(), runCommands(), platformCommands(), monkeyCommands(), playCommands(), stateCommands(),
        };
        Commands joined;
        for (const Commands& group : groups) joined.insert(joined.end(), group.begin(), group.end());
        return joined;
    }();
    return all;
}

const Command& commandOf(const ScriptLine& line) {
    const auto found = std::ranges::find(allCommands(), line.command, &Command::name);
    if (found == allCommands().end()) throw PlaytestFailure("unknown command; --help lists them");
    if (!takes(*found, std::ssize(line.arguments))) throw PlaytestFailure(fmt::format("write: {}", found->usage));
    return *found;
}

}  // namespace vesper
