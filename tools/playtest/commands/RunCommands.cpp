/*
 * Commands that act on the run as a whole: its saved files, clock, restarts, allowed errors,
 * screenshots and dumps. The functions hold no state of their own; the clock's shift and the mark
 * of a restart are kept in the game's progress().
 */
#include "playtest/Commands.h"
#include "playtest/Dump.h"

#include <fmt/core.h>

namespace vesper {
namespace {

void moveClock(Driver& driver, const ScriptLine& line) {
    // Shifts add up: two lines of 60 move the clock by 120 seconds.
    driver.game().progress().wallSeconds += line.numberAt(0);
}

void dump(Driver& /*driver*/, const ScriptLine& /*line*/) {
    fmt::print("{}", dumpScreen());
}

void shot(Driver& driver, const ScriptLine& line) {
    driver.game().screenshot(line.word(0).text);
}

void restart(Driver& driver, const ScriptLine& /*line*/) {
    // The count is raised before the restart, so if this line runs again with the same progress,
    // it finds 1 and does not restart once more.
    const bool hasRestarted = driver.game().progress().workDone++ > 0;
    if (!hasRestarted) driver.game().restart();
}

void awaitQuit(Driver& driver, const ScriptLine& /*line*/) {
    driver.waitUntil([&] { return driver.game().hasQuit(); }, [] { return "the game is still running"; });
}

void allow(Driver& driver, const ScriptLine& line) {
    driver.game().allowErrors(line.textFrom(0));
}

void save(Driver& driver, const ScriptLine& line) {
    constexpr const char* names[] = {"PlayData.sav", "DungeonPlayData.sav"};

    Files& files = driver.game().platform().files();
    const std::string folder = files.directory(AppDirectory::Files).value() + "/save/";
    // Clears earlier saves, so that with only FILE given no old DungeonPlayData.sav stays beside
    // the new PlayData.sav.
    files.removeDirectory(folder);
    for (std::size_t i = 0; i < line.arguments.size(); ++i) {
        if (!files.copy(line.pathAt(i), folder + names[i]))
            throw PlaytestFailure("cannot read " + line.pathAt(i).string());
    }
}

}  // namespace

Commands runCommands() {
    return {
        {"save FILE [RUN_FILE]", save, Command::Timing::Opening},
        {"clock SECONDS", moveClock},
        {"dump", dump},
        {"shot NAME", shot},
        {"restart", restart},
        {"await-quit", awaitQuit},
        {"allow [TEXT...]", allow, Command::Timing::Lasting},
    };
}

}  // namespace vesper
