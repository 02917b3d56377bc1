// No bundle, and no asset inside a sound one, may do worse than end the game with a message.

#include "engine/storage/Storage.h"
#include "support/EngineTest.h"
#include "support/LoadedGame.h"
#include "support/SpoilJson.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <zip.h>

#include <fstream>
#include <map>

namespace vesper {
namespace {

/// The music and the atlases are larger, and would only slow the search down.
constexpr zip_uint64_t largestSample = 100'000;

/// One of the game's assets, as it is stored.
struct Sample {
    std::string name, bytes;
};

/// By kind, so that the thousand sprites do not crowd out the few tables.
std::vector<std::vector<Sample>> readSamples() {
    std::map<std::string, std::vector<Sample>> byKind;
    for (const std::string file :
         {"resources", "AssetBundles/Android", "AssetBundles/commons", "AssetBundles/scenes"}) {
        const std::string path = builtPath("assets/" + file);
        const BundlePtr bundle = std::make_shared<Bundle>(path);
        zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
        zip_stat_t entry;
        for (zip_uint64_t index = 0; zip_stat_index(archive, index, 0, &entry) == 0; ++index) {
            if (entry.size > largestSample) continue;
            const std::string name = entry.name;
            byKind[name.substr(0, name.find('/'))].push_back({name, AssetSource(bundle, index).bytes()});
        }
        zip_discard(archive);
    }
    std::vector<std::vector<Sample>> lists;
    for (auto& [kind, list] : byKind) lists.push_back(std::move(list));
    return lists;
}

template <class T>
const T& pick(FuzzedDataProvider& input, const std::vector<T>& items) {
    return items[input.ConsumeIntegralInRange<std::size_t>(0, items.size() - 1)];
}

void damageBytes(FuzzedDataProvider& input, std::string& bytes) {
    while (input.remaining_bytes() > 0 && !bytes.empty()) {
        const auto place = input.ConsumeIntegralInRange<std::size_t>(0, bytes.size() - 1);
        bytes[place] = input.ConsumeIntegral<char>();
    }
}

void damageValues(FuzzedDataProvider& input, std::string& bytes) {
    std::optional<Json> json = Json::parse(bytes);
    if (!json) return damageBytes(input, bytes);
    while (input.remaining_bytes() > 0) {
        std::minstd_rand random(input.ConsumeIntegral<std::uint32_t>());
        spoil(*json, random);
    }
    bytes = json->dump();
}

void writeBundle(const std::string& file, const Sample& sample) {
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    zip_file_add(archive, sample.name.c_str(), zip_source_buffer(archive, sample.bytes.data(), sample.bytes.size(), 0),
                 0);
    zip_set_file_compression(archive, 0, ZIP_CM_STORE, 0);
    if (zip_close(archive) != 0) std::abort();
}

void loadEverything(const std::string& file) {
    try {
        const BundlePtr bundle = std::make_shared<Bundle>(file);
        for (const std::string& path : bundle->paths({})) bundle->load({}, path);
    } catch (const StorageError&) {
        // The clear refusal that a damaged bundle should get.
    }
}

}  // namespace
}  // namespace vesper

/// The input chooses one of the game's assets, and damages it or the archive around it. Only damage done before the
/// checksum is taken gets as far as the asset's loader.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vesper;
    static LoadedGame game;
    static const std::vector<std::vector<Sample>> samples = readSamples();
    const std::string file = game.platform.dataFolder() + "/bundle";

    FuzzedDataProvider input(data, size);
    Sample sample = pick(input, pick(input, samples));
    const auto damage = input.PickValueInArray({damageValues, damageValues, damageBytes});
    const bool damagesArchive = input.ConsumeIntegralInRange(0, 3) == 0;
    if (!damagesArchive) damage(input, sample.bytes);
    writeBundle(file, sample);
    if (damagesArchive) {
        std::string archive = game.platform.files().read(file).value();
        damageBytes(input, archive);
        std::ofstream(file, std::ios::binary) << archive;
    }
    loadEverything(file);
    return 0;
}
