#pragma once

#include "engine/platform/testing/TestPlatform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/TypeRegistry.h"

namespace vesper {

/// An engine on the game's baked content, for programs that are not unit tests.
struct LoadedGame {
    LoadedGame();

    TestPlatform platform;
    TypeRegistry types;
    std::optional<Engine> engine;
};

}  // namespace vesper
