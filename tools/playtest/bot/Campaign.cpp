/*
 * Plays the story up to a goal while a frame listener may cut the game short. On each frame the
 * audit looks on and the saboteur is asked whether to strike; if so, the log, the saboteur and the
 * audit are written to the shared notes before the restart. The constructor of the next life reads
 * them back through the same `fields`.
 */
#include "playtest/bot/Campaign.h"

#include "data/runtime/DataManager.h"
#include "engine/core/JsonFields.h"
#include "playtest/State.h"

#include <fmt/core.h>

namespace vesper {

Campaign::Campaign(Driver& driver, Terms terms)
    : _driver(driver), _terms(std::move(terms)), _saboteur(_terms.restarts, driver.game().seed()) {
    if (const std::optional<Json> notes = Json::parse(driver.game().progress().notes.data())) fromJson(*notes, *this);
}

Campaign::~Campaign() {
    // The listener holds `this`, so it must not outlast the campaign.
    _driver.game().actionOnFrame().remove(_frameListener);
}

void Campaign::play() {
    if (_terms.restarts > 0) _frameListener = _driver.game().actionOnFrame().add([this](double) { onFrame(); });
    if (!isPlayerLoaded()) MenuBot(_driver).settle();
    if (!dataManager().quests().contains(goal())) throw PlaytestFailure("there is no quest " + goal());

    CampaignBot bot(_driver, _terms.style, _log);
    const bool isCompleted = bot.play(goal());
    // The story may end before the last restart has come, and the frames that pass here let it
    // happen.
    if (isCompleted) _driver.waitUntil([this] { return _saboteur.isDone(); }, [] { return "restarts are owed"; }, 120);
    bot.printSummary();
    if (_terms.restarts > 0) {
        fmt::print("{}; {} saves and {} loads were checked\n", _saboteur.describe(), _audit.savesChecked(),
                   _audit.loadsChecked());
    }
    if (!isCompleted && _terms.style == QuestBot::Style::sensible) throw PlaytestFailure("the bot has given up");
}

void Campaign::fields(Fields& f) {
    f("log", _log);
    f("saboteur", _saboteur);
    f("audit", _audit);
}

void Campaign::onFrame() {
    _audit.observe();
    if (!isPlayerLoaded() || !_saboteur.strikes(shareBegun())) return;

    auto& notes = _driver.game().progress().notes;
    const std::string text = toJson(*this).dump();
    // One place is kept for the closing zero, by which the next life finds the end of the text.
    if (text.size() >= notes.size()) throw PlaytestFailure("the campaign's notes are too long");
    *std::ranges::copy(text, notes.begin()).out = '\0';
    _driver.game().restart();
}

std::string Campaign::goal() const {
    return _terms.goal.empty() ? planning::finalQuest().key() : _terms.goal;
}

// With 10 quests up to the goal and 4 completed, this gives 5 / 10 = 0.5. With all 10 completed it
// would be 11 / 10, hence the cap.
double Campaign::shareBegun() const {
    const std::string last = goal();
    double quests = 0, begun = 1;
    for (const auto& [key, quest] : dataManager().quests()) {
        ++quests;
        if (quest.completed()) ++begun;
        if (key == last) break;
    }
    return std::min(begun / quests, 1.0);
}

}  // namespace vesper
