/*
 * Turns a level into the player's figures by evaluating the formulas of the master row and
 * limiting each result. The formulas are set up once, in the constructor, and evaluated anew at
 * each call.
 */
#include "data/runtime/PlayerSpecData.h"

#include "app/Definitions.h"

#include <algorithm>

namespace vesper {

PlayerSpecData::PlayerSpecData(const PlayerSpecMasterData& master)
    : _master(&master),
      _hpExpression(master.hpExpression),
      _mpExpression(master.mpExpression),
      _defenceExpression(master.defenceExpression),
      _agilityExpression(master.agilityExpression),
      _motivationExpression(master.motivationExpression) {}

uint32_t PlayerSpecData::calcHp(uint32_t level) const {
    // A formula that gives 0 still leaves 1 HP.
    return std::clamp(_hpExpression.evaluate(toDict(level)), 1U, Definitions::maxHp);
}

uint32_t PlayerSpecData::calcMp(uint32_t level) const {
    // The smaller of two ceilings wins: if the formula gives 120, the row allows 100 and the
    // general limit is 999, the result is 100. There is no floor, so 0 is possible.
    return std::min({_mpExpression.evaluate(toDict(level)), Definitions::maxMp, _master->maxMp});
}

uint32_t PlayerSpecData::calcDefence(uint32_t level) const {
    return std::clamp(_defenceExpression.evaluate(toDict(level)), Definitions::minBattleParam,
                      Definitions::maxBattleParam);
}

uint32_t PlayerSpecData::calcAgility(uint32_t level) const {
    return std::clamp(_agilityExpression.evaluate(toDict(level)), Definitions::minBattleParam,
                      Definitions::maxBattleParam);
}

uint32_t PlayerSpecData::calcMotivation(uint32_t level) const {
    return std::clamp(_motivationExpression.evaluate(toDict(level)), 1U, Definitions::maxFatigue);
}

// A formula has to spell its variable exactly `level`.
ICustomExpression::Values PlayerSpecData::toDict(uint32_t level) {
    return {{"level", static_cast<float>(level)}};
}

}  // namespace vesper
