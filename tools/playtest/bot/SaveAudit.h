#pragma once

#include "assets/GameEnums.h"

#include <map>
#include <optional>
#include <string>

namespace vesper {

class Fields;

/// Keeps books of its own on the player, from the game's memory and never from its files, and fails when the game
/// loses something that it has saved or pays for something twice.
///
/// From one save to the next, orbs and experience may grow only by the winnings of a run that has just been closed,
/// and by the missions that have just been achieved. Every enemy of a run is counted once.
class SaveAudit {
public:
    /// To be called after every frame. The first time that the player is there, it has to be the one last saved.
    void observe();

    uint32_t savesChecked() const { return _savesChecked; }
    uint32_t loadsChecked() const { return _loadsChecked; }

    /// What has to outlive a restart.
    void fields(Fields& f);

private:
    struct Winnings {
        int64_t money = 0, exp = 0;
    };

    /// The player's wealth at one moment.
    struct Books {
        float playTime = 0;
        int64_t money = 0, exp = 0;
        std::map<std::string, int64_t> presents;
        /// Level and points, by spirit.
        std::map<MagicType, std::pair<uint32_t, uint32_t>> likability;
        /// What all the missions achieved so far are worth.
        int64_t missionMoney = 0;
        std::map<std::string, int64_t> missionPresents;
        bool hasOpenRun = false;
    };

    static Books takeStock();
    void checkLoad();
    void checkPayments(const Books& before, const Books& after) const;
    static void checkKills();

    std::optional<Books> _books;
    /// Those of the open run, with the medals' bonus.
    Winnings _winnings;
    /// The player and the run as they were last saved, in JSON.
    std::string _saved;
    uint32_t _savesChecked = 0, _loadsChecked = 0;
};

}  // namespace vesper
