/*
 * Runs the one measurement named on the command line, in a newly started game with a temporary
 * data folder. `run` checks the arguments, lays out the folder, builds the game and its driver and
 * hands the driver to the measurement. `main` returns 0 after a run, 2 with the usage text for
 * wrong arguments, and 1 for an exception.
 */
#include "engine/platform/testing/TemporaryFolder.h"
#include "measure/Measurements.h"

#include <fmt/core.h>

#include <filesystem>

namespace vesper {
namespace {

constexpr const char* usage = "Usage: measure launch LAUNCH_TIME | window SAVE_FILE | campaign | drawn-campaign\n";

void install(const std::filesystem::path& save, const std::filesystem::path& dataFolder) {
    std::filesystem::create_directories(dataFolder / "files/save");
    std::filesystem::copy_file(save, dataFolder / "files/save/PlayData.sav");
}

/// False when there is no such measurement.
bool run(const std::string& name, const std::string& argument) {
    // Declared before the game, so it is destroyed after it.
    const TemporaryFolder folder;
    const PlaytestOptions options{.dataFolder = folder.path(), .inWindow = name == "launch" || name == "window"};
    const std::map<std::string, std::function<void(Driver&)>> measurements{
        {"launch", [&](Driver& driver) { measure::launch(driver, std::stod(argument)); }},
        {"window", measure::window},
        {"campaign", measure::campaign},
        {"drawn-campaign", measure::drawnCampaign},
    };
    // `launch` and `window` need an argument, and the campaigns must have none: "campaign x"
    // compares false with false and is refused.
    if (!measurements.contains(name) || options.inWindow == argument.empty()) return false;
    // The save has to be in place before `GameRun` is built on the folder.
    if (name == "window") install(argument, folder.path());

    PlaytestProgress progress;
    GameRun game(options, progress);
    Driver driver(game);
    driver.step();
    measurements.at(name)(driver);
    return true;
}

}  // namespace
}  // namespace vesper

int main(int argc, char** argv) {
    try {
        if (argc > 1 && vesper::run(argv[1], argc > 2 ? argv[2] : "")) return 0;
        fmt::print(stderr, "{}", vesper::usage);
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "measure: {}\n", error.what());
        return 1;
    }
}
