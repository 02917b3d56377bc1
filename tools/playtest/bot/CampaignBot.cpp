/*
 * Works through the story in a loop that clears the screen, looks at where the game stands, and
 * does one thing: play the dungeon, go home, or run a single errand for the next quest. Since each
 * round decides afresh, a restart can fall between any two of them. Counts and times go to the
 * log, which belongs to the caller; a quest's own figures are added to the totals when the next
 * quest begins or the summary is printed.
 */
#include "playtest/bot/CampaignBot.h"

#include "app/scenes/GameSceneManager.h"
#include "app/util/CollectionExtensions.h"
#include "assets/R.h"
#include "data/runtime/DataManager.h"

#include <fmt/core.h>

#include <cstdio>

namespace vesper {
namespace {

/// An errand that achieves nothing would be run for ever.
constexpr double longestQuestSeconds = 2 * 3600;

/// A person does not cast the moment that the controls come back, and the balance has to allow for that.
constexpr double thinkingSeconds = 1;

/// Characters a minute: about 190 words of English.
constexpr double readingSpeed = 1020;

bool isInParty(MagicType type) {
    return ArrayExtension::contains(playData().magics().currentParty().types(), type);
}

}  // namespace

void CampaignLog::fields(Fields& f) {
    // The names under which the log is kept across a restart.
    f("quest", quest);
    f("level", level);
    f("losses", losses);
    f("outcome", outcome);
    f("questStart", questStart);
    f("seconds", seconds);
    f("quests", quests);
    f("tries", tries);
    f("gifts", gifts);
    f("partyEdits", partyEdits);
    f("rests", rests);
    f("linesRead", linesRead);
    f("charactersRead", charactersRead);
}

bool CampaignBot::play(const std::string& goal) {
    // The start-up scene may load the tables anew, so no quest is held on to.
    while (!hasGivenUp()) {
        _menus.settle();
        // The goal may be completed while its run is still open, and that run is played to its end
        // first.
        if (playData().questCompletions().isCompleted(goal) && !dataManager().dungeonPlayData()) break;
        const QuestData* quest = planning::nextQuest();
        // A quest that was lost, or was under way before a restart, has the same key as the log,
        // so its losses and its start are kept.
        if (quest && quest->key() != _log.quest) begin(*quest);
        if (_driver.game().progress().wallSeconds - _log.questStart > longestQuestSeconds) {
            throw PlaytestFailure("the bot makes no headway with " + _log.quest);
        }

        // A dungeon comes first, as no menu can be used there. Errands wait until the visit home
        // that follows the tutorials has marked them finished.
        if (GameSceneManager::isCurrentScene(R::Scene::Dungeon)) {
            playQuest();
        } else if (playData().questCompletions().isCompletedTutorials() && !playData().tutorial().finished) {
            _menus.goHome();
        } else if (quest) {
            runErrand(*quest);
        } else {
            throw PlaytestFailure("no quest is on offer");
        }
    }
    return !hasGivenUp();
}

bool CampaignBot::hasGivenUp() const {
    if (_log.losses < mostTries) return false;
    // Four losses can have been counted only after `begin` named a quest, so the lookup has a key
    // to go by.
    return _style == QuestBot::Style::sensible || dataManager().quests().find(_log.quest)->master().boss;
}

void CampaignBot::printSummary() {
    // No further `begin` will close the last quest, so it is counted here. A second call would
    // count it twice.
    finishQuest();
    fmt::print(
        "{} at level {}: {} quests in {} tries and {:.0f} min; {} party edits, {} rounds of presents, {} rests\n",
        hasGivenUp() ? "gave up" : "done", playData().level(), _log.quests, _log.tries, _log.seconds / 60,
        _log.partyEdits, _log.gifts, _log.rests);
    // A restart forgets the lines of the quest that it cuts short.
    if (_driver.game().progress().restarts > 0) return;
    // At 1020 characters a minute, 10200 characters come to 10 min.
    fmt::print("reading its {} lines of story would add {:.0f} min\n", _log.linesRead,
               _log.charactersRead / readingSpeed);
}

void CampaignBot::begin(const QuestData& quest) {
    // This reads the old quest's figures, so it has to come before they are overwritten.
    finishQuest();
    _log.quest = quest.key();
    _log.level = playData().level();
    _log.losses = 0;
    _log.outcome.clear();
    _log.questStart = _driver.game().progress().wallSeconds;
}

void CampaignBot::finishQuest() {
    if (_log.quest.empty()) return;
    // The losses and the try that won: two losses and a win make 3. After giving up there was no
    // win, so four losses make 4.
    const uint32_t tries = _log.losses + (hasGivenUp() ? 0 : 1);
    const double seconds = _driver.game().progress().wallSeconds - _log.questStart;
    fmt::print("{:<10} level {:>2}  tries {}  {:>4.1f} min  {}\n", _log.quest, _log.level, tries, seconds / 60,
               _log.outcome);
    std::fflush(stdout);
    ++_log.quests;
    _log.tries += tries;
    _log.seconds += seconds;
}

// Does one errand and returns, and `play` calls again until nothing is left but to depart. The
// order is party, presents, motivation, departure; an opening or tutorial quest skips the
// preparations.
void CampaignBot::runErrand(const QuestData& quest) {
    const std::vector<MagicType> party = planning::partyFor(quest);
    if (quest.isOpeningOrTutorial()) {
        _menus.depart(quest);
    } else if (!std::ranges::all_of(party, isInParty)) {
        _menus.editParty(party);
        ++_log.partyEdits;
    } else if (const std::optional<planning::Gift> gift = planning::nextGift()) {
        _menus.give(*gift);
        ++_log.gifts;
    } else if (playData().motivation() < quest.master().motivation) {
        _menus.rest();
        ++_log.rests;
    } else {
        _menus.depart(quest);
    }
}

void CampaignBot::playQuest() {
    QuestBot bot(_driver, _style);
    if (_style == QuestBot::Style::sensible) bot.setThinkingTime(thinkingSeconds);
    const QuestReport report = bot.play();
    _log.linesRead += report.linesRead;
    _log.charactersRead += report.charactersRead;
    // The run may belong to another quest than the one in the log, for example when it was open
    // before the bot began. Its reading counts, but its result must not change this quest's
    // losses.
    if (report.quest != _log.quest) return;
    _log.losses += report.won ? 0 : 1;
    _log.outcome = report.won ? fmt::format("{} casts; HP {}/{}, MP {}/{}{}", report.casts, report.hp, report.maxHp,
                                            report.mp, report.maxMp, report.revived ? ", revived" : "")
                              : "lost to " + report.lastEnemy;
}

}  // namespace vesper
