#pragma once

#include "data/master/DataEnums.h"

namespace vesper {

class Fields;
class MagicData;

/// A spirit that has joined the player: what it wears, and how fond of the player it is.
class MagicLocalData {
public:
    /// Where a spirit's likability would stand.
    struct LikabilityResult {
        uint32_t level = 0;
        uint32_t point = 0;
        /// The points that fill `level`.
        uint32_t requiredPoint = 0;

        bool isMaxLikabilityLevel() const;
        float pointRatio() const;
        bool operator==(const LikabilityResult&) const = default;
    };

    /// To be read from a save.
    MagicLocalData() = default;
    explicit MagicLocalData(MagicType type);

    MagicType type() const { return _type; }
    /// Null only for `Invalid`.
    const MagicData* magicData() const;

    CostumeType costume() const { return _costume; }
    void setCostume(CostumeType costume) { _costume = costume; }
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    /// Its joining has not been announced yet.
    bool requireMessageOnJoin() const { return _requireMessageOnJoin; }
    void setRequireMessageOnJoin(bool require) { _requireMessageOnJoin = require; }

    uint32_t likabilityLevel() const { return _likabilityLevel; }
    void setLikabilityLevel(uint32_t level);
    /// Within the current level.
    uint32_t likabilityPoint() const { return _likabilityPoint; }
    void setLikabilityPoint(uint32_t point) { _likabilityPoint = point; }
    bool isMaxLikabilityLevel() const { return likability().isMaxLikabilityLevel(); }

    /// The points that fill a level.
    static uint32_t getMaxPoint(uint32_t level);
    uint32_t requiredPointToNextLevel() const { return getMaxPoint(_likabilityLevel); }
    uint32_t restPointToNextLevel() const;
    float likabilityPointRatio() const { return likability().pointRatio(); }

    /// What adding `point` would give, carrying and borrowing across levels. Nothing is changed.
    LikabilityResult testAddLikabilityPoint(int point) const;
    /// Gives the levels gained, or lost.
    int addLikabilityPoint(int point);

    void fields(Fields& f);
    void afterRead() { setLikabilityLevel(_likabilityLevel); }

private:
    LikabilityResult likability() const { return {_likabilityLevel, _likabilityPoint, requiredPointToNextLevel()}; }
    LikabilityResult gain(uint32_t points) const;
    LikabilityResult lose(uint32_t points) const;

    MagicType _type = MagicType::Invalid;
    CostumeType _costume = CostumeType::Normal;
    bool _enabled = true;
    bool _requireMessageOnJoin = false;
    uint32_t _likabilityLevel = 1;
    uint32_t _likabilityPoint = 0;
};

}  // namespace vesper
