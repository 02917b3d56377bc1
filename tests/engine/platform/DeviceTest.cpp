/*
 * Checks the desktop device and the placeholder video ad: locale names turned into languages, an
 * option-like link that ends up in a toast, memory figures that follow an allocation, and the
 * single result of a skipped video.
 */
#include "engine/platform/desktop/DesktopAds.h"
#include "engine/platform/desktop/DesktopDevice.h"

#include <gtest/gtest.h>

namespace vesper {
namespace {

TEST(Device, ReadsLocalesAndLanguageTags) {
    using enum LanguageType;
    // The script outranks the region, so zh-Hans-HK is simplified although zh_HK is traditional.
    // kok_IN must not pass for ko.
    const struct {
        const char* locale;
        LanguageType language;
    } cases[] = {
        {"ja_JP.UTF-8", Japanese},
        {"en", English},
        {"zh", Chinese},
        {"zh_CN.GB18030", ChineseSimplified},
        {"zh_HK", ChineseTraditional},
        {"zh-Hant", ChineseTraditional},
        {"zh-Hans-HK", ChineseSimplified},
        {"kok_IN", Unknown},
        {"C.UTF-8", Unknown},
        {"", Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(languageOfLocale(c.locale), c.language) << c.locale;
}

TEST(Device, ALinkThatLooksLikeAnOptionIsNotHandedToTheOpener) {
    DesktopDevice device("assets");
    device.openUrl("--manual");
    EXPECT_TRUE(device.toast().ends_with("--manual"));
}

TEST(Device, MemoryUseFollowsAllocations) {
    const DesktopDevice device("assets");
    const MemoryUse before = device.memoryUse();
    const std::string block(64 << 20, 'x');
    // Handing it out keeps the optimiser from dropping the allocation.
    ASSERT_STRNE(block.c_str(), "");
    // Half of the 64 MiB is enough, which leaves room for other memory given back between the two
    // readings.
    EXPECT_GT(device.memoryUse().heap, before.heap + block.size() / 2);
    EXPECT_GT(before.mapped, 0U);
}

TEST(Device, ASkippedVideoReportsOnceAndEarnsNothing) {
    PlaceholderVideo video;
    std::vector<AdResult> results;
    video.show("rewardedVideo", [&](AdResult result) { results.push_back(result); });
    video.update();
    EXPECT_TRUE(video.isShowing());
    video.skip();
    video.update();
    // One update more than needed, so that a result reported twice would lengthen the list.
    video.update();
    EXPECT_EQ(results, std::vector{AdResult::Skipped});
}

}  // namespace
}  // namespace vesper
