/*
 * Works out from the player's state whether a present can be offered and how much it is worth to a
 * spirit.
 */
#include "data/runtime/PresentData.h"

#include "app/util/MathUtil.h"
#include "data/runtime/DataManager.h"

namespace vesper {

bool PresentData::available() const {
    // Holding one is enough, even if it cannot be generated or its spirit has not joined.
    if (playData().presents().getCount(key()) > 0) return true;
    const MagicType target = _master->effectiveTarget();
    return _master->canGenerate() && (target == MagicType::Invalid || playData().magics().contains(target));
}

uint32_t PresentData::calcPoint(MagicType type) const {
    // Without the first test, a present meant for nobody would count as the favourite of
    // `Invalid`.
    const bool isFavourite = type != MagicType::Invalid && type == _master->effectiveTarget();
    const uint32_t point = isFavourite ? dataManager().system().calcEffectivePoint(_master->point) : _master->point;
    if (!dataManager().hasPlayData()) return point;
    return MathUtil::addPercentage(point, playData().calcLikabilityIncreaseRate(type));
}

}  // namespace vesper
