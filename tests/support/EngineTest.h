#pragma once

#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/platform/testing/TestPlatform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vesper {

/// The path of something that the build leaves beside the test executables, such as "assets".
std::string builtPath(std::string_view name);

/// A running engine on the test platform. A logged error fails the test unless `takeErrors` collects it.
/// Tests of the game pass `registerGameTypes`; a test's own components go into `types`.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(void (*registerTypes)(TypeRegistry&) = registerEngineTypes, std::string_view assets = "assets");
    ~EngineTest() override;

    /// Runs frames of `seconds` each.
    void step(int frames = 1, double seconds = 0.05);
    /// Runs frames until the condition holds; false when it has not after `maxFrames`.
    bool stepUntil(const std::function<bool()>& condition, int maxFrames = 2000);

    /// Ends the engine and starts a new one on the same files and preferences.
    void restartEngine();

    std::vector<std::string> takeErrors() { return std::exchange(_errors, {}); }

    TestPlatform testPlatform;
    TypeRegistry types;

private:
    std::vector<std::string> _errors;
    EventToken _listener;
    std::optional<Engine> _engine;
};

}  // namespace vesper
