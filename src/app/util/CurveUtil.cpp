/*
 * Bends a ratio along the chosen curve and, in the ranged overloads, mixes the two ends by the
 * bent ratio; the integer ones compute in float and round last.
 */
#include "app/util/CurveUtil.h"

#include "app/util/MathUtil.h"
#include "engine/core/Math.h"

namespace vesper::CurveUtil {

float curve(float ratio, CurveType type) {
    switch (type) {
        case CurveType::QuadraticIn: return curveByQuadraticIn(ratio);
        case CurveType::QuadraticOut: return curveByQuadraticOut(ratio);
        default: return curveByLinear(ratio);
    }
}

float curve(float x, float y, float ratio, CurveType type) {
    return mix(x, y, curve(ratio, type));
}

int curve(int x, int y, float ratio, CurveType type) {
    return roundTo<int>(curve(static_cast<float>(x), static_cast<float>(y), ratio, type));
}

// Ends above 16777216 may lose their low digits in the float, and a negative mix gives 0.
uint32_t curve(uint32_t x, uint32_t y, float ratio, CurveType type) {
    return MathUtil::roundToUint(curve(static_cast<float>(x), static_cast<float>(y), ratio, type));
}

float curveByLinear(float ratio) {
    return ratio;
}

float curveByQuadraticIn(float ratio) {
    return ratio * ratio;
}

// The quadratic-in curve mirrored at both ends: 0.25 turns to 0.75, squares to 0.5625 and comes
// back as 0.4375.
float curveByQuadraticOut(float ratio) {
    return invert(curveByQuadraticIn(invert(ratio)));
}

float invert(float ratio) {
    return 1 - ratio;
}

}  // namespace vesper::CurveUtil
