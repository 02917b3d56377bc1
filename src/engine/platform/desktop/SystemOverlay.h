#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

#include <string>

namespace vesper {

class DrawList;
class Font;
struct SystemTexts;

/// Draws what a phone's own system would put over the game: the toast and the rewarded video.
class SystemOverlay {
public:
    void drawToast(DrawList& list, const std::string& text);
    /// `progress` runs from 0 to 1.
    void drawVideoCard(DrawList& list, const SystemTexts& texts, float progress);

    /// Whether a point of the screen lies on the video card's button.
    static bool isOnSkipButton(Vec2 point, Vec2 screenSize);

private:
    const Font& font();
    void drawText(DrawList& list, const std::string& text, int size, const Rect& box, Color color);

    AssetPtr<Font> _font;
};

}  // namespace vesper
