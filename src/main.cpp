/*
 * Runs the desktop game from the command line to the exit status. The parsed flags fill one
 * struct, which then supplies the platform's settings and folders and the name of the first scene.
 * Failures travel upwards as exceptions, and `main` alone turns them into a message and a status.
 */
#include "BuildSettings.h"
#include "GameTypes.h"
#include "Launch.h"
#include "engine/core/Log.h"
#include "engine/platform/desktop/DesktopLoop.h"
#include "engine/platform/desktop/DesktopPlatform.h"
#include "engine/scene/Engine.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <random>
#include <thread>

namespace vesper {
namespace {

constexpr int failureStatus = 1;
constexpr int usageStatus = 2;
constexpr std::chrono::seconds messageBoxTime(10);

struct Flags {
    Settings settings;
    std::string dataFolder;
    std::string scene;
};

// The options write straight into `flags` while the command line is parsed, so it has to outlive
// the parsing. An option that is not given leaves its field as it was.
void declare(CLI::App& app, Flags& flags) {
    app.set_version_flag("--version", std::string("vesperlock ") + build::version, "Print the version and exit");
    app.add_option("--data-dir", flags.dataFolder, "Keep saves, preferences and caches in this folder")
        ->type_name("DIR");
    app.add_option("--assets", flags.settings.assetsFolder, "Read the baked content from this folder")
        ->type_name("DIR");
    app.add_option("--news-url", flags.settings.newsUrl, "Fetch news from this root (http, https or file)")
        ->type_name("URL");
    app.add_flag("--verbose", flags.settings.verbose, "Keep the log on");
    // For development, and so left out of the help.
    app.add_option("--scene", flags.scene)->group("");
    app.footer("The mouse is your finger, and Escape is the back key.");
}

void runEngine(DesktopPlatform& platform, const std::string& scene) {
    TypeRegistry types;
    registerGameTypes(types);
    // Declared after the registry and so destroyed before it, since the engine is built on it.
    Engine engine(platform, types);
    engine.random().seed(std::random_device()());
    openFirstScene(scene);
    DesktopLoop(platform, engine).run();
    // A failure that the engine has stored becomes an exception here. It skips the saving of
    // preferences in `play` and reaches the report in `main`.
    if (const auto& failure = engine.failure()) throw std::runtime_error(*failure);
}

void play(const Flags& flags) {
    Log::setOutputEnabled(false);
    Log::setVerbose(flags.settings.verbose);
    // A server that hangs up, or a file that may grow no further, is an error to handle and no reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    DesktopPlatform platform(completeSettings(flags.settings),
                             flags.dataFolder.empty() ? AppFolders::ofUser() : AppFolders::under(flags.dataFolder));
    runEngine(platform, flags.scene);
    if (!platform.preferences().save()) logWarning("The preferences could not be saved");
}

/// Tells the user, and gives `status` back.
int report(std::string message, int status) {
    // Keeps the report on one line: "a\nb" is printed as "a b".
    std::ranges::replace(message, '\n', ' ');
    fmt::print(stderr, "vesperlock: {}\n", message);
    // With nobody there to close the box, whatever started the game would wait for good.
    std::thread([status] {
        std::this_thread::sleep_for(messageBoxTime);
        // Ends the process without destructors or exit handlers, as the main thread may still be
        // inside the message box.
        std::_Exit(status);
    }).detach();
    Window::showError(message);
    return status;
}

}  // namespace
}  // namespace vesper

int main(int argc, char** argv) {
    using namespace vesper;

    Flags flags;
    CLI::App app("Vesperlock: a role-playing game about an evening that will not end.", "vesperlock");
    try {
        declare(app, flags);
        app.parse(argc, argv);
        play(flags);
        return 0;
    } catch (const CLI::Success& request) {
        // Requests such as --help and --version arrive as exceptions too. `Success` derives from
        // `ParseError`, so it has to be caught first or it would be reported as a usage error.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        return report(std::string(error.what()) + " (see --help)", usageStatus);
    } catch (const std::exception& error) {
        return report(error.what(), failureStatus);
    }
}
