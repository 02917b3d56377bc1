/*
 * Merges authored rects and converts them to anchors, pivot, position and size. Both entry points
 * treat the two axes alike, through the key names in `axisKeys`. `overlayRect` spells out the
 * short forms before it merges, because `toTransform` reads only the long keys.
 */
#include "bake/content/Placement.h"

#include "bake/content/Substitution.h"

namespace vesper::bake {
namespace {

/// The words for one axis.
struct AxisKeys {
    const char *low, *high, *offset, *length, *span;
};
constexpr AxisKeys axisKeys[] = {{"left", "right", "x", "width", "spanX"}, {"bottom", "top", "y", "height", "spanY"}};

struct Axis {
    // Empty is not the same as 0 here: which sides are present decides whether the axis is
    // stretched, tied to one side or centred.
    std::optional<float> low, high;
    float offset = 0, length = 0;
    /// The stretch of the parent, in fractions, that stands for its whole.
    Vec2 span{0, 1};
};

struct Placement {
    std::array<Axis, 2> axes;
    std::optional<Vec2> pivot;
    Vec2 scale{1};
    float rotation = 0;

    void fields(Fields& f) {
        for (int i = 0; i < 2; ++i) {
            f(axisKeys[i].low, axes[i].low);
            f(axisKeys[i].high, axes[i].high);
            f(axisKeys[i].offset, axes[i].offset);
            f(axisKeys[i].length, axes[i].length);
            f(axisKeys[i].span, axes[i].span);
        }
        f("pivot", pivot);
        f("scale", scale);
        f("rotation", rotation);
    }
};

/// Spells out "fill", `inset` and `size`.
Json expandShortForms(Json rect) {
    const std::uint32_t origin = rect.origin;
    if (rect.text() == "fill") rect = Json::Members{{"inset", "0"}};
    // The record made for "fill" has no origin of its own, so it gets back that of the text for
    // later reports.
    rect.origin = origin;
    if (const Json inset = rect.take("inset"); !inset.isNull()) {
        for (const char* side : {"left", "right", "bottom", "top"}) {
            // A side that is written out wins over `inset`.
            if (!rect.find(side)) rect.member(side) = inset;
        }
    }
    if (const Json size = rect.take("size"); !size.isNull()) {
        rect.member("width") = size.list().size() == 2 ? size.list()[0] : size;
        rect.member("height") = size.list().size() == 2 ? size.list()[1] : size;
    }
    return rect;
}

}  // namespace

void overlayRect(Json& under, Json over) {
    over = expandShortForms(std::move(over));
    for (const AxisKeys& keys : axisKeys) {
        // Over a base with left and right, a new left keeps the stretch and the old right. A new
        // width or x ends the stretch, so both sides are dropped. Over a base with left 10 and
        // width 50, a new right drops the left but keeps the width.
        const bool namesSide = over.find(keys.low) || over.find(keys.high);
        const bool wasStretched = under.find(keys.low) && under.find(keys.high);
        const bool staysStretched = wasStretched && !over.find(keys.length) && !over.find(keys.offset);
        if (staysStretched || !(namesSide || wasStretched || over.find(keys.offset))) continue;
        for (const char* key : {keys.low, keys.high, keys.offset}) under.take(key);
    }
    overlay(under, over);
}

Json toTransform(Bake& bake, const Json& rect) {
    Placement placement;
    fromJson(rect, placement, &bake);

    Vec2 anchorMin, anchorMax, pivot, position, size;
    for (int i = 0; i < 2; ++i) {
        const auto& [low, high, offset, length, span] = placement.axes[i];
        // Both sides or neither give the middle, a low side alone gives 0 and a high side alone
        // gives 1. This is also the pivot unless one is written.
        const float side = low.has_value() == high.has_value() ? 0.5f : (low ? 0.f : 1.f);
        const bool stretched = low && high;
        pivot[i] = placement.pivot ? (*placement.pivot)[i] : side;
        anchorMin[i] = stretched ? span.x : mix(span.x, span.y, side);
        anchorMax[i] = stretched ? span.y : anchorMin[i];
        // On a stretched axis the size is relative to the anchors' distance. Left 10 and right 20
        // give -30, and with pivot 0.5 the position is 10 - 15 = -5. In a parent 100 wide that
        // covers 10 to 80.
        size[i] = stretched ? -(*low + *high) : length;
        position[i] = offset;
        if (low) {
            position[i] += *low + size[i] * pivot[i];
        } else if (high) {
            position[i] -= *high + size[i] * (1 - pivot[i]);
        }
    }
    return Json::Members{
        {"anchorMin", toJson(anchorMin)},  {"anchorMax", toJson(anchorMax)}, {"pivot", toJson(pivot)},
        {"position", toJson(position)},    {"size", toJson(size)},           {"rotation", toJson(placement.rotation)},
        {"scale", toJson(placement.scale)}};
}

}  // namespace vesper::bake
