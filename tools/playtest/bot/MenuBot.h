#pragma once

#include "playtest/Driver.h"
#include "playtest/bot/Planning.h"

namespace vesper {

/// Does by taps, at a human pace, what a player does between quests. Each errand begins and ends on a clear screen.
class MenuBot {
public:
    explicit MenuBot(Driver& driver) : _driver(driver) {}

    /// From any screen to the home, the world map or a dungeon: it closes what is open, reads what is said, and starts
    /// the game at the title.
    void settle();

    void goHome();
    void editParty(const std::vector<MagicType>& party);
    /// Generates the present when none is held.
    void give(planning::Gift gift);
    /// Pays with a ticket and with a video by turns.
    void rest();
    /// Ends when the dungeon has opened.
    void depart(const QuestData& quest);

private:
    /// False when nothing is in the way any more.
    bool clearTheWay();
    void tap(const std::string& names);
    bool tapIfInReach(const std::string& names);
    /// Taps the first `Cell` that is wanted, or its `part`, and scrolls its list as far as that takes.
    template <class Cell>
    void tapCell(const std::function<bool(const Cell&)>& isWanted, const std::string& list, const char* part = nullptr);

    Driver& _driver;
};

}  // namespace vesper
