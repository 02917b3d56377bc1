/*
 * Runs an engine frame by frame and gathers the errors it logs. The listener is added before the
 * engine starts and removed after it ends, so errors from both moments count too.
 */
#include "support/EngineTest.h"

#include <filesystem>

namespace vesper {

std::string builtPath(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name).string();
}

EngineTest::EngineTest(void (*registerTypes)(TypeRegistry&), std::string_view assets) {
    testPlatform.settings().assetsFolder = builtPath(assets);
    registerTypes(types);
    Log::setOutputEnabled(false);
    _listener = Log::listeners().add([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) _errors.emplace_back(message);
    });
    restartEngine();
}

EngineTest::~EngineTest() {
    _engine.reset();
    // The listener holds `this`, so it must not outlive the test.
    Log::listeners().remove(_listener);
    for (const std::string& error : _errors) ADD_FAILURE() << "logged error: " << error;
}

void EngineTest::step(int frames, double seconds) {
    for (int frame = 0; frame < frames; ++frame) _engine->step(seconds);
}

bool EngineTest::stepUntil(const std::function<bool()>& condition, int maxFrames) {
    // Tests before each frame, so a condition that already holds costs none.
    for (int frame = 0; frame < maxFrames && !condition(); ++frame) step();
    return condition();
}

void EngineTest::restartEngine() {
    _engine.emplace(testPlatform, types);
}

}  // namespace vesper
