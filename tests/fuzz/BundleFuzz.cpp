#include "GameTypes.h"
#include "engine/core/Log.h"
#include "engine/platform/testing/TestPlatform.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Storage.h"
#include "support/EngineTest.h"

#include <fstream>

namespace vesper {
namespace {

void loadEverything(TestPlatform& platform, const std::string& bytes) {
    const std::string file = platform.dataFolder() + "/bundle";
    std::ofstream(file, std::ios::binary) << bytes;
    try {
        const BundlePtr bundle = std::make_shared<Bundle>(file);
        for (const std::string& path : bundle->paths({})) bundle->load({}, path);
    } catch (const StorageError&) {
        // The clear refusal that a damaged bundle should get.
    }
}

}  // namespace
}  // namespace vesper

/// The input is a bundle by itself, and also a list of damages to a real one: three bytes each, a place and a value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vesper;
    static const TypeRegistry types = [] {
        TypeRegistry all;
        registerGameTypes(all);
        return all;
    }();
    Log::setOutputEnabled(false);
    TestPlatform platform;
    platform.settings().assetsFolder = builtPath("assets");
    const Engine engine(platform, types);

    loadEverything(platform, {reinterpret_cast<const char*>(data), size});
    std::string real = platform.files().read(builtPath("assets/AssetBundles/Android")).value();
    for (std::size_t at = 0; at + 3 <= size; at += 3) {
        real[(data[at] << 8 | data[at + 1]) % real.size()] = static_cast<char>(data[at + 2]);
    }
    loadEverything(platform, real);
    return 0;
}
