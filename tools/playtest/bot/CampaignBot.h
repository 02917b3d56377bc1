#pragma once

#include "playtest/bot/MenuBot.h"
#include "playtest/bot/QuestBot.h"

namespace vesper {

class Fields;

/// What the bot has done so far. It has to outlive the game's restarts.
struct CampaignLog {
    /// The quest being worked on, and the player's level when that began.
    std::string quest;
    uint32_t level = 0;
    uint32_t losses = 0;
    /// Of its latest try.
    std::string outcome;
    /// Seconds on the wall clock.
    double questStart = 0;

    double seconds = 0;
    uint32_t quests = 0, tries = 0, gifts = 0, partyEdits = 0, rests = 0;
    uint32_t linesRead = 0, charactersRead = 0;

    void fields(Fields& f);
};

/// Plays the story from wherever the game stands, and prints a line for each quest. It takes the quests in order and
/// tries a lost one again. Before each it sees to the party, the presents and the motivation, as `planning` advises.
class CampaignBot {
public:
    /// The first, and three replays. The naive bot grinds on through lesser quests, and gives up only on a boss.
    static constexpr uint32_t mostTries = 4;

    CampaignBot(Driver& driver, QuestBot::Style style, CampaignLog& log)
        : _driver(driver), _menus(driver), _style(style), _log(log) {}

    /// Until `goal` is completed. False when it has given up on a quest.
    bool play(const std::string& goal);
    void printSummary();

private:
    bool hasGivenUp() const;
    void begin(const QuestData& quest);
    void finishQuest();
    /// The next thing to do towards playing that quest.
    void runErrand(const QuestData& quest);
    void playQuest();

    Driver& _driver;
    MenuBot _menus;
    QuestBot::Style _style;
    CampaignLog& _log;
};

}  // namespace vesper
