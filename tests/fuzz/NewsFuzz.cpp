#include "engine/core/Log.h"
#include "engine/platform/testing/TestPlatform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/TypeRegistry.h"
#include "news/InfoStore.h"
#include "news/NewsDocuments.h"

#include <filesystem>

namespace vesper {
namespace {

/// Takes a document through a whole refresh, as the list's one item and as its detail.
void refreshWith(const std::string& item) {
    const std::optional<Qv::InfoSummaryList> list = InfoStore::stageList("[" + item + "]");
    if (!list) return;
    InfoSet next{*list};
    for (const Qv::InfoSummary& summary : next.summaryList) {
        if (InfoDetailPtr detail = InfoStore::stageDetail(summary, item)) next.setDetail(detail);
    }
    InfoStore::swap(InfoStore::loadLive(), next);
}

}  // namespace
}  // namespace vesper

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vesper;
    Log::setOutputEnabled(false);
    TestPlatform platform;
    const TypeRegistry types;
    const Engine engine(platform, types);
    const std::string bystander = platform.dataFolder() + "/files/bystander.json";
    platform.files().write(bystander, "kept");

    // Alone, as some fields of a sound item, and as each of the two fields that become a path.
    const std::string input(reinterpret_cast<const char*>(data), size);
    refreshWith(input);
    refreshWith(newsItem("item", "1", input));
    refreshWith(newsItem(input));
    refreshWith(newsItem("bystander", "1", "\"project\":\"" + input + "\""));

    if (platform.files().read(bystander) != "kept") std::abort();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(platform.dataFolder())) {
        const std::string path = entry.path().string();
        const bool ours = path.starts_with(InfoStore::root()) || path.starts_with(InfoStore::cacheRoot());
        if (entry.is_regular_file() && !ours && path != bystander) std::abort();
    }
    return 0;
}
