#include "data/runtime/DataManager.h"
#include "engine/platform/desktop/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "measure/Measurements.h"
#include "measure/Process.h"
#include "playtest/bot/CampaignBot.h"

namespace vesper::measure {
namespace {

using process::printFigure;

constexpr uint32_t fewQuests = 10;
constexpr uint32_t manyQuests = 100;
/// Played again in turn once the story is over. They are short, and lie in different places.
constexpr std::array replayedQuests{"forest1", "lake1", "mine1"};
/// A software renderer would take half an hour over every frame of the campaign.
constexpr std::uint64_t framesPerDrawing = 300;

/// Counts frame times in steps of a microsecond, so that a long run needs no more memory than a short one.
class FrameTimes {
public:
    void add(double seconds) {
        ++_counts[std::min(static_cast<std::size_t>(seconds * 1e6), _counts.size() - 1)];
        ++_total;
    }

    double percentileMilliseconds(std::size_t percent) const {
        std::size_t step = 0;
        for (std::size_t below = _counts[0]; below * 100 < _total * percent;) below += _counts[++step];
        return static_cast<double>(step + 1) / 1000;
    }

private:
    std::vector<uint32_t> _counts = std::vector<uint32_t>(50'000);
    std::size_t _total = 0;
};

void playStory(Driver& driver, CampaignLog& log) {
    CampaignBot bot(driver, QuestBot::Style::sensible, log);
    if (!bot.play(planning::finalQuest().key())) throw PlaytestFailure("the bot has given up on " + log.quest);
    bot.printSummary();
}

void replay(Driver& driver, const std::string& key) {
    MenuBot menus(driver);
    // A day's rest brings all motivation back.
    driver.game().progress().wallSeconds += 24 * 3600;
    menus.depart(dataManager().quests().at(key));
    QuestBot(driver).play();
    menus.settle();
}

}  // namespace

void campaign(Driver& driver) {
    // The draw list is part of a frame's work, although a playtest leaves it out.
    engine().get<Renderer>().setOutput([](const DrawList&) {});
    FrameTimes times;
    CampaignLog log;
    std::optional<double> earlyMemory;
    const EventToken listener = driver.game().actionOnFrame().add([&](double seconds) {
        times.add(seconds);
        if (!earlyMemory && log.quests == fewQuests) earlyMemory = process::residentMebibytes();
    });
    const double start = process::wallSeconds();
    playStory(driver, log);
    driver.game().actionOnFrame().remove(listener);
    printFigure("speed", driver.game().seconds() / (process::wallSeconds() - start));
    printFigure("work_median", times.percentileMilliseconds(50));
    printFigure("work_p99", times.percentileMilliseconds(99));

    engine().get<Renderer>().setOutput(nullptr);
    for (uint32_t quest = log.quests; quest < manyQuests; ++quest) {
        replay(driver, replayedQuests[quest % replayedQuests.size()]);
    }
    printFigure("memory_10", earlyMemory.value());
    printFigure("memory_100", process::residentMebibytes());
}

void drawnCampaign(Driver& driver) {
    Window window;
    SdlBackend backend(&window.renderer());
    driver.game().platform().device().screen = window.screenSize();
    int drawn = 0;
    const auto show = [&](const DrawList& list) {
        if (!backend.upload(list) && engine().clock().frame() % framesPerDrawing != 0) return;
        backend.invalidate();
        backend.draw(list);
        window.present();
        ++drawn;
    };
    engine().get<Renderer>().setOutput(show, [&](const AssetPtr<Texture>& texture) { backend.prepare(texture); });
    LongestFrame longest;
    const EventToken listener = driver.game().actionOnFrame().add([&](double seconds) { longest.add(seconds); });
    CampaignLog log;
    playStory(driver, log);
    driver.game().actionOnFrame().remove(listener);
    engine().get<Renderer>().setOutput(nullptr);

    printFigure("peak_memory", process::peakMebibytes());
    printFigure("campaign_drawn", drawn);
    longest.print("campaign");
}

}  // namespace vesper::measure
