/*
 * Reads the command line, checks the script and plays it under a Supervisor. main() owns the
 * options and the script's name, declare() binds them to the parser, and play() runs only once
 * parsing has filled them. The exit status is 0 after a request for help, 2 for a wrong command
 * line, 1 for an exception that reaches main(), and otherwise what Supervisor::run() returns.
 */
#include "engine/platform/testing/TemporaryFolder.h"
#include "playtest/Commands.h"
#include "playtest/ScriptRunner.h"
#include "playtest/Supervisor.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include <csignal>

namespace vesper {
namespace {

constexpr int usageStatus = 2;

ScreenSize parseSize(const std::string& text) {
    constexpr int longestSide = 8192;
    ScreenSize size;
    char times = 0;
    std::istringstream input(text);
    // The height has to end the text: in "750x1334px" reading stops at the p, short of the end,
    // and the size is refused. If a read fails, the || below skips the range checks.
    const bool isRead = input >> size.width >> times >> size.height && input.eof() && times == 'x';
    if (!isRead || std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > longestSide) {
        throw CLI::ValidationError("--size", "write WxH, as in 750x1334");
    }
    return size;
}

// The parser keeps references to both options and script, so they must outlive the parse. The
// defaults in brackets are help text; the values themselves come from PlaytestOptions.
void declare(CLI::App& app, PlaytestOptions& options, std::string& script) {
    app.add_option("SCRIPT", script, "The script to play; - reads standard input")->required();
    app.add_option("--data-dir", options.dataFolder, "The game's data folder (a new temporary one)");
    app.add_option("--assets", options.assetsFolder, "The baked content (\"assets\" beside this program)");
    app.add_option("--news-url", options.newsUrl, "The root of the news (those shipped with the assets)");
    app.add_option("--scene", options.scene, "The first scene (the start-up scene)");
    app.add_option("--lang", options.language, "The device's language: ja, en, zh-Hans, zh-Hant or any other (en)");
    app.add_option("--seed", options.seed, "The seed of all chance (1)");
    app.add_option_function<std::string>(
        "--size", [&options](const std::string& text) { options.size = parseSize(text); }, "The screen (750x1334)");
    app.add_option("--out", options.outFolder, "Where screenshots go (the working directory)");
    app.add_flag("--verbose", options.verbose, "Print the game's log, and each line as it is run");

    std::string commands = "Commands (see docs/playtest.md):\n  include FILE";
    for (const Command& command : allCommands()) commands += fmt::format("\n  {}", command.usage);
    app.footer(commands);
}

int play(const std::string& scriptFile, PlaytestOptions options) {
    const Script script = readScript(scriptFile);
    checkScript(script);

    // Writing to a closed pipe then returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Declared outside the if, so that the folder object lives until the run has ended.
    std::optional<TemporaryFolder> temporary;
    if (options.dataFolder.empty()) options.dataFolder = temporary.emplace().path();
    return Supervisor::run(script, [&](PlaytestProgress& progress) { return runScript(script, options, progress); });
}

}  // namespace
}  // namespace vesper

int main(int argc, char** argv) {
    using namespace vesper;

    PlaytestOptions options;
    std::string script;
    CLI::App app("Plays the real game by a script, without a window.", "playtest");
    try {
        declare(app, options, script);
        app.parse(argc, argv);
        return play(script, options);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, with status 0. This handler has to
        // stand before the one for std::exception, which is its base and would take it first.
        return app.exit(error) == 0 ? 0 : usageStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "FAILED {}\n", error.what());
        return 1;
    }
}
