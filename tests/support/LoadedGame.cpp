/*
 * Starts an engine on the built assets and throws if the tables did not load, with the engine's
 * own failure text where there is one.
 */
#include "support/LoadedGame.h"

#include "GameTypes.h"
#include "data/runtime/DataManager.h"
#include "support/EngineTest.h"

namespace vesper {

LoadedGame::LoadedGame() {
    Log::setOutputEnabled(false);
    platform.settings().assetsFolder = builtPath("assets");
    registerGameTypes(types);
    engine.emplace(platform, types);
    if (!dataManager().initialized()) throw std::runtime_error(engine->failure().value_or("The tables did not load"));
}

}  // namespace vesper
