#pragma once

#include "playtest/bot/CampaignBot.h"
#include "playtest/bot/Saboteur.h"
#include "playtest/bot/SaveAudit.h"

namespace vesper {

/// The command `play campaign`: the bot, and if asked the restarts and the audit of what they do to the save.
/// It is made anew in each life of the game, and goes on from the notes that the last one left.
class Campaign {
public:
    struct Terms {
        QuestBot::Style style = QuestBot::Style::sensible;
        uint32_t restarts = 0;
        /// The last quest to complete. Empty for the one that leads to the ending.
        std::string goal;
    };

    Campaign(Driver& driver, Terms terms);
    ~Campaign();
    Campaign(const Campaign&) = delete;
    Campaign& operator=(const Campaign&) = delete;

    /// Only the sensible bot fails by giving up.
    void play();

    void fields(Fields& f);

private:
    void onFrame();
    std::string goal() const;
    /// Of the quests up to the goal, those completed and the one at hand.
    double shareBegun() const;

    Driver& _driver;
    Terms _terms;
    CampaignLog _log;
    Saboteur _saboteur;
    SaveAudit _audit;
    EventToken _frameListener{};
};

}  // namespace vesper
