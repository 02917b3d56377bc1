#pragma once

#include "data/master/PlayerSpecTable.h"
#include "data/runtime/Formula.h"

namespace vesper {

/// The player's figures at each level, held within their limits whatever the formulas give.
class PlayerSpecData {
public:
    explicit PlayerSpecData(const PlayerSpecMasterData& master);

    const PlayerSpecMasterData& master() const { return *_master; }
    const ExpParam& exp() const { return _master->exp; }

    uint32_t calcHp(uint32_t level) const;
    uint32_t calcMp(uint32_t level) const;
    uint32_t calcDefence(uint32_t level) const;
    uint32_t calcAgility(uint32_t level) const;
    uint32_t calcMotivation(uint32_t level) const;

    /// The variables of the formulas.
    static ICustomExpression::Values toDict(uint32_t level);

private:
    const PlayerSpecMasterData* _master;
    Formula _hpExpression;
    Formula _mpExpression;
    Formula _defenceExpression;
    Formula _agilityExpression;
    Formula _motivationExpression;
};

}  // namespace vesper
