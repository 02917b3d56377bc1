/*
 * Looks up a cast's tension factor in the spirit's row, giving 0 at tension 0.
 */
#include "data/runtime/MagicData.h"

namespace vesper {

float MagicData::calcTensionCorrection(uint32_t tension) const {
    const float byTension[] = {0, _master.tensionCorrection1, _master.tensionCorrection2, _master.tensionCorrection3,
                               _master.tensionCorrection4};
    // Higher tensions use the last step; `maxTension` must not exceed 4, the last index.
    return byTension[std::min(tension, Definitions::maxTension)];
}

}  // namespace vesper
