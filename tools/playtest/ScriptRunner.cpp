/*
 * Checks a script's commands before play, then runs them against a game, and turns an exception
 * into a printed report and status 1. The position lives in `progress`, which outlasts a call, so
 * a later call goes on at the line that was under way. That line runs again from its start, since
 * the position moves on after its command has returned.
 */
#include "playtest/ScriptRunner.h"

#include "engine/scene/Engine.h"
#include "playtest/Commands.h"
#include "playtest/Dump.h"

#include <fmt/core.h>

#include <cstdio>

namespace vesper {
namespace {

void runLines(const Script& script, GameRun& game) {
    Driver driver(game);
    PlaytestProgress& progress = game.progress();
    for (std::size_t i = 0; i < progress.line; ++i) {
        const Command& command = commandOf(script[i]);
        if (command.timing == Command::Timing::Lasting) command.run(driver, script[i]);
    }
    for (; progress.line < script.size(); ++progress.line) {
        const ScriptLine& line = script[progress.line];
        const Command& command = commandOf(line);
        if (game.options().verbose) fmt::print(stderr, "[{:.2f} s] {}\n", game.seconds(), line.describe());
        if (command.timing == Command::Timing::Playing && engine().clock().frame() == 0) driver.step();
        command.run(driver, line);
        game.checkTexts();
        // Both belong to the line that has just ended, and would otherwise be taken for the next
        // one's.
        progress.workDone = 0;
        progress.notes.front() = '\0';
    }
    game.close();
}

void report(const Script& script, std::size_t line, const char* reason, GameRun* game) {
    std::fflush(stdout);
    // The reason comes last, where a terminal still shows it.
    std::string picture;
    if (game && hasEngine()) {
        fmt::print(stderr, "{}", dumpScreen());
        // A screenshot that fails is noted in the report, so that it cannot hide the failure
        // itself.
        try {
            picture = fmt::format("  screenshot: {}\n", game->screenshot("failure"));
        } catch (const std::exception& error) {
            picture = fmt::format("  no screenshot: {}\n", error.what());
        }
    }
    fmt::print(stderr, "FAILED {}\n  {}\n{}", line < script.size() ? script[line].describe() : "at the end", reason,
               picture);
}

}  // namespace

void checkScript(const Script& script) {
    bool isPlaying = false;
    for (const ScriptLine& line : script) {
        try {
            const Command::Timing timing = commandOf(line).timing;
            if (timing == Command::Timing::Opening && isPlaying) throw PlaytestFailure("this must open the script");
            isPlaying = isPlaying || timing == Command::Timing::Playing;
        } catch (const PlaytestFailure& failure) {
            throw PlaytestFailure(fmt::format("{}\n  {}", line.describe(), failure.what()));
        }
    }
}

int runScript(const Script& script, const PlaytestOptions& options, PlaytestProgress& progress) {
    std::optional<GameRun> game;
    try {
        // When the constructor throws, `game` stays empty and the report goes without dump and
        // screenshot.
        runLines(script, game.emplace(options, progress));
        return 0;
    } catch (const std::exception& failure) {
        report(script, progress.line, failure.what(), game ? &*game : nullptr);
        return 1;
    }
}

}  // namespace vesper
