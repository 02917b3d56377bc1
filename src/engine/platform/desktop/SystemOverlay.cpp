/*
 * Draws the toast and the placeholder video's card over or instead of the game's picture. Shapes
 * and texts are laid out in reference units from the middle of the screen, and `toScreen` takes
 * them to pixels, both for drawing and for testing the skip button.
 */
#include "engine/platform/desktop/SystemOverlay.h"

#include "engine/platform/desktop/SystemTexts.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/storage/Storage.h"
#include "engine/text/TextLayout.h"

#include <numbers>

namespace vesper {
namespace {

constexpr const char* systemFont = "Arial.ttf";

constexpr Color well = Color32{0x13, 0x0d, 0x29}.toColor();
constexpr Color panel = Color32{0x3a, 0x2c, 0x6b}.toColor();
constexpr Color gold = Color32{0xf2, 0xc3, 0x6b}.toColor();
constexpr Color paper = Color32{0xff, 0xf4, 0xdc}.toColor();

// Measured as on the reference screen, from the middle of the screen.
constexpr Rect card{-320, -200, 640, 440};
// The title, bar and button must stay within the card, which reaches from -200 to 240 in height.
constexpr Rect cardTitle{-300, 80, 600, 120};
constexpr Rect progressBar{-260, 20, 520, 16};
constexpr Rect skipButton{-200, -150, 400, 96};

constexpr float toastBottom = 160;
constexpr float toastWidestText = 600;
constexpr Vec2 toastPadding{36, 22};
constexpr int bodySize = 28;
constexpr int titleSize = 44;

// The scale follows the width alone: a screen half as wide as the reference draws everything at
// 0.5, whatever its height.
Affine toScreen(Vec2 screenSize) {
    return Affine::from(screenSize / 2.f, 0, Vec2(screenSize.x / Engine::referenceScreenSize.x));
}

TextStyle centred(int size) {
    return {.fontSize = size, .alignment = TextAnchor::MiddleCenter, .verticalOverflow = VerticalWrapMode::Overflow};
}

void drawRounded(DrawList& list, const Rect& area, Color color) {
    constexpr int stepsPerCorner = 8;
    // The radius shrinks for thin shapes: the 520 by 16 bar gets 8 instead of 28, with its corner
    // centres 252 to either side of the middle.
    const float radius = std::min({28.f, area.width / 2, area.height / 2});
    const Vec2 reach = area.size() / 2.f - radius;
    const Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

    Mesh mesh;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= stepsPerCorner; ++step) {
            const float angle = (corner + static_cast<float>(step) / stepsPerCorner) * std::numbers::pi_v<float> / 2;
            const Vec2 outwards(std::cos(angle), std::sin(angle));
            mesh.vertices.push_back({.position = area.center() + corners[corner] * reach + outwards * radius});
        }
    }
    // The outline is convex, so a fan from its first point fills it: 36 points make 34 triangles.
    for (int i = 2; i < std::ssize(mesh.vertices); ++i) mesh.addTriangle(0, i - 1, i);
    list.add(mesh, nullptr, toScreen(list.screenSize()), color);
}

}  // namespace

void SystemOverlay::drawToast(DrawList& list, const std::string& text) {
    const TextStyle style = centred(bodySize);
    const Paragraphs paragraphs(text, font(), false);
    // The height below is measured at this final width, so the limit has to be applied first.
    const float width = std::min(std::ceil(preferredTextWidth(paragraphs, style)), toastWidestText);
    const float height = preferredTextHeight(paragraphs, font(), style, width);
    // Takes the screen's zero height back to reference units: 1000 pixels high at scale 0.5 gives
    // -1000, which puts the text's lower edge at -840.
    const float screenBottom = toScreen(list.screenSize()).inverse().origin.y;
    const Rect box{-width / 2, screenBottom + toastBottom, width, height};

    drawRounded(list, Rect::fromCorners(box.min() - toastPadding, box.max() + toastPadding), paper.withAlpha(0.95f));
    drawText(list, text, bodySize, box, well);
}

void SystemOverlay::drawVideoCard(DrawList& list, const SystemTexts& texts, float progress) {
    // Must come first, because the drawing helpers read the screen size from the list.
    list.begin(engine().screenSize(), well);
    drawRounded(list, card, panel);
    drawText(list, texts.videoPlaceholder, titleSize, cardTitle, gold);
    drawRounded(list, progressBar, well);
    // Drawn over the dark bar from the same left edge; a progress of 0.25 makes it 130 wide.
    drawRounded(list, {progressBar.x, progressBar.y, progressBar.width * progress, progressBar.height}, gold);
    drawRounded(list, skipButton, well);
    drawText(list, texts.skipVideo, bodySize, skipButton, paper);
}

// Uses the transform that draws the button, so the two cannot drift apart. On a 1000 by 1000
// screen at scale 0.5 it covers 400 to 600 across and 425 to 473 in height.
bool SystemOverlay::isOnSkipButton(Vec2 point, Vec2 screenSize) {
    return toScreen(screenSize).bounds(skipButton).contains(point);
}

const Font& SystemOverlay::font() {
    // Looked up on first use and then kept; after a failed lookup the next call tries again.
    if (!_font) _font = engine().get<Storage>().find<Font>(systemFont);
    if (!_font) throw StorageError("the system font is missing");
    return *_font;
}

void SystemOverlay::drawText(DrawList& list, const std::string& text, int size, const Rect& box, Color color) {
    const Affine placement = toScreen(list.screenSize());
    // The layout stays in reference units, and `placement` scales the finished mesh.
    const TextLayout layout = layOutText(Paragraphs(text, font(), false), font(), centred(size), box, color);
    Mesh mesh;
    const AssetPtr<Texture> glyphs = font().fillMesh(mesh, layout.characters, layout.fontSize, placement.xAxis.x);
    list.add(mesh, glyphs, placement);
}

}  // namespace vesper
