/*
 * Checks the game's saves against books drawn up from its live data. The first frame with a player
 * compares the loaded state with the last saved one and opens the books. Later, a change in the
 * saved play time marks a save: new books are taken, the difference from the old ones must match
 * what was earned, and the state is dumped for the next load. The winnings of the open run are
 * noted each frame, because they are needed once that run is gone.
 */
#include "playtest/bot/SaveAudit.h"

#include "app/Definitions.h"
#include "app/util/MathUtil.h"
#include "data/runtime/DataManager.h"
#include "playtest/Script.h"
#include "playtest/State.h"

#include <fmt/core.h>

#include <regex>

namespace vesper {
namespace {

DungeonPlayData* openRun() {
    DungeonPlayData* run = dataManager().dungeonPlayData().get();
    return run && !run->completed() ? run : nullptr;
}

int64_t withBonus(uint32_t amount, uint32_t percentage) {
    return amount + MathUtil::multiplyByPercentage(amount, percentage);
}

int64_t countOf(const std::map<std::string, int64_t>& counts, const std::string& key) {
    return counts.contains(key) ? counts.at(key) : 0;
}

void requirePaid(std::string_view what, int64_t paid, int64_t earned) {
    if (paid != earned)
        throw PlaytestFailure(fmt::format("a save gained {} {}, but {} were earned", paid, what, earned));
}

/// An empty slot of a party has two spellings, and loading turns one into the other.
std::string contentOf(const Json& json) {
    return std::regex_replace(json.dump(), std::regex("\"Invalid\""), "\"\"");
}

void requireSame(const Json& saved, const Json& loaded, const std::string& pointer) {
    if (contentOf(saved) == contentOf(loaded)) return;
    // Descends to the deepest saved member that differs and fails there, so the message names a
    // precise path. If no saved member differs, for example because the loaded side has an extra
    // one, the object itself is reported.
    for (const auto& [name, value] : saved.members()) requireSame(value, loaded[name], pointer + "/" + name);
    throw PlaytestFailure(fmt::format("{} was saved as {}, but came back as {}", pointer, saved.dump(), loaded.dump()));
}

}  // namespace

void SaveAudit::observe() {
    if (!isPlayerLoaded()) return;
    if (!_books) {
        checkLoad();
        _books = takeStock();
    } else if (playData().stats().lastTotalPlayTime() != _books->playTime) {
        // Only saving moves that total.
        Books now = takeStock();
        // Must come before the old books are replaced, as they are the only record of the previous
        // save.
        checkPayments(*_books, now);
        checkKills();
        _books = std::move(now);
        _saved = playerState().dump();
        ++_savesChecked;
    }
    if (const DungeonPlayData* run = openRun()) {
        // Without an open run the last values stay, so the save that closes a run can still be
        // checked against them.
        _winnings = {withBonus(run->money(), playData().moneyIncreaseRate()),
                     withBonus(run->exp(), playData().expIncreaseRate())};
    }
}

void SaveAudit::fields(Fields& f) {
    f("saved", _saved);
    f("savesChecked", _savesChecked);
    f("loadsChecked", _loadsChecked);
}

SaveAudit::Books SaveAudit::takeStock() {
    PlayData& player = playData();
    Books books;
    books.playTime = player.stats().lastTotalPlayTime();
    books.money = player.money();
    books.exp = player.exp();
    books.hasOpenRun = openRun() != nullptr;
    // Adds the cost of every level already gained to the current points. Otherwise a level-up,
    // which uses points up, would look like a loss.
    for (uint32_t level = Definitions::minLevel + 1; level <= player.level(); ++level) {
        books.exp += player.playerSpec().exp().getRequiredExpTo(level, Definitions::minLevel, Definitions::maxLevel);
    }
    for (const auto& [key, count] : player.presents()) books.presents[key] = count;
    for (const MagicLocalData* spirit : player.magics().all()) {
        books.likability[spirit->type()] = {spirit->likabilityLevel(), spirit->likabilityPoint()};
    }
    for (const auto& [key, quest] : dataManager().quests()) {
        for (const MissionData& mission : quest.missions()) {
            if (!mission.completed()) continue;
            // Only the chosen branch is evaluated, so a money reward creates no entry among the
            // presents.
            const bool isMoney = mission.rewardType() == MissionRewardType::Money;
            (isMoney ? books.missionMoney : books.missionPresents[mission.presentKey()]) += mission.rewardCount();
        }
    }
    return books;
}

void SaveAudit::checkLoad() {
    // Nothing has been saved yet on the very first start, so there is nothing to compare.
    if (_saved.empty()) return;
    requireSame(Json::parse(_saved).value(), playerState(), "");
    ++_loadsChecked;
}

void SaveAudit::checkPayments(const Books& before, const Books& after) const {
    const bool closesRun = before.hasOpenRun && !after.hasOpenRun;
    const Winnings winnings = closesRun ? _winnings : Winnings{};
    bool hasSpent = false;
    const auto check = [&](std::string_view what, int64_t change, int64_t earned) {
        // Outside a run a decrease counts as spending: a change of -50 is compared as 0 and passes
        // if nothing was earned in the same save. During a run any decrease fails.
        const bool isSpending = !before.hasOpenRun && change < 0;
        hasSpent = hasSpent || isSpending;
        requirePaid(what, isSpending ? 0 : change, earned);
    };

    // Experience cannot be spent, so it bypasses that allowance.
    requirePaid("experience points", after.exp - before.exp, winnings.exp);
    check("orbs", after.money - before.money, winnings.money + after.missionMoney - before.missionMoney);
    for (const auto& [key, present] : dataManager().presents()) {
        check(key, countOf(after.presents, key) - countOf(before.presents, key),
              countOf(after.missionPresents, key) - countOf(before.missionPresents, key));
    }
    for (const auto& [spirit, likability] : before.likability) {
        // Friendship may change when a run closes or something was spent. This loop has to follow
        // the checks above, since they set hasSpent.
        if (closesRun || hasSpent || after.likability.at(spirit) == likability) continue;
        throw PlaytestFailure(fmt::format("the friendship of {} has changed for nothing", enumName(spirit)));
    }
}

void SaveAudit::checkKills() {
    DungeonPlayData* run = openRun();
    if (!run) return;
    uint32_t enemies = 0;
    for (uint32_t round = 0; round < run->progress(); ++round) {
        // Counts each form as an enemy of its own, and only in rounds already passed. A round with
        // a chain of three forms allows three kills.
        for (const auto* form = &run->quest()->rounds().at(round)->master(); form; form = form->next) ++enemies;
    }
    // An enemy that has fled is not counted.
    const uint32_t kills = run->stats().getTotalEnemyKillCount();
    if (kills > enemies) throw PlaytestFailure(fmt::format("a save counts {} kills of {} enemies", kills, enemies));
}

}  // namespace vesper
