#include "bake/Steps.h"

#include "engine/core/Log.h"
#include "engine/platform/testing/TestPlatform.h"
#include "engine/scene/Engine.h"

namespace vesper::bake {
namespace {

using Step = void (*)(Bake&);

// clang-format off
constexpr Step steps[] = {
    bakeTexts,
    bakeFonts,
    bakeAtlases,
    bakeTables,
    checkTables,
    bakeSounds,
    bakeAnimators,
    bakeTemplates,
    bakeDataAssets,
    copyPackedFiles,
    writeBundles,
};
// clang-format on

}  // namespace

std::vector<std::string> bakeAll(const Options& options, const TypeRegistry& types) {
    TestPlatform platform;
    platform.settings().assetsFolder = options.outDir.string();
    const Engine engine(platform, types);
    Log::setOutputEnabled(false);

    Bake bake(options, types);
    try {
        for (const Step step : steps) step(bake);
        bake.runChecks();
    } catch (const std::exception& error) {
        bake.problem(error.what());
    }
    // Loading a wrong asset fails without a line number; the check of that asset has usually given one.
    if (engine.failure() && bake.problems().empty()) bake.problem(*engine.failure());
    return bake.problems();
}

}  // namespace vesper::bake
