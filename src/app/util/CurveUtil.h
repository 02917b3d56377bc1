#pragma once

#include <cstdint>

namespace vesper {

enum class CurveType { Linear, QuadraticIn, QuadraticOut };

/// Easing curves, along which stats grow with level. Neither the ratio nor the result is clamped.
namespace CurveUtil {

float curve(float ratio, CurveType type);

/// From `x` at ratio 0 to `y` at ratio 1.
float curve(float x, float y, float ratio, CurveType type);
int curve(int x, int y, float ratio, CurveType type);
uint32_t curve(uint32_t x, uint32_t y, float ratio, CurveType type);

float curveByLinear(float ratio);
float curveByQuadraticIn(float ratio);
float curveByQuadraticOut(float ratio);
float invert(float ratio);

}  // namespace CurveUtil

}  // namespace vesper
