#pragma once

#include "engine/core/Random.h"

#include <optional>
#include <string>
#include <vector>

namespace vesper {

class Fields;

/// Picks the random frames at which a campaign is killed. The deaths are shared out over the quests, since at an even
/// rate most would be spent on the first long stretch without a save. Some wait for a quest's results, where the
/// rewards are paid.
class Saboteur {
public:
    Saboteur(uint32_t restarts, uint64_t seed);

    /// To be asked after every frame; `share` is how much of the campaign has been begun, from 0 to 1.
    bool strikes(double share);
    bool isDone() const { return _places.size() >= _restarts; }
    /// How many fell where.
    std::string describe() const;

    /// What has to outlive a restart.
    void fields(Fields& f);

private:
    uint32_t _restarts;
    Random _random;
    bool _waitsForResults;
    std::optional<int> _framesLeft;

    /// Where each death so far fell.
    std::vector<std::string> _places;
};

}  // namespace vesper
