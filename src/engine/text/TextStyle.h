#pragma once

#include "engine/core/Math.h"

namespace vesper {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// From (0, 0) for the lower left to (1, 1) for the upper right; (0, 0) for a value that is not declared.
inline Vec2 anchorFractions(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    if (index < 0 || index > static_cast<int>(TextAnchor::LowerRight)) return Vec2(0);
    return Vec2(index % 3, 2 - index / 3) / 2.f;
}

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

/// How a text is set in its box.
struct TextStyle {
    int fontSize = 28;
    /// A multiple of the font's line height.
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    /// Takes the largest size from `minSize` to `maxSize` that fits the box, in place of `fontSize`.
    bool bestFit = false;
    int minSize = 18;
    /// In a dynamic font, 0 stands for `fontSize`.
    int maxSize = 0;
    /// Understands `<color=#rrggbb>` and `</color>`. Leave it off for text from outside.
    bool richText = false;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace vesper
