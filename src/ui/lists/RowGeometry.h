#pragma once

#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/layout/Padding.h"

#include <optional>

namespace vesper {

/// Where the rows of a recycling list lie. The content's top edge is y = 0, and the rows are at negative y.
struct RowGeometry {
    /// Both ends are included; there are none when `last` is less than `first`.
    struct Span {
        int first = 0, last = -1;
    };

    /// What an object asks of a layout when it is active. Otherwise, as for a template, what its layout
    /// element asks, or without one the size it was given.
    static float getPreferredSize(const Object& object, Axis axis);
    static float getPreferredWidth(const Object& object) { return getPreferredSize(object, Axis::Horizontal); }
    static float getPreferredHeight(const Object& object) { return getPreferredSize(object, Axis::Vertical); }

    /// Switches off the content's own layout, and keeps its padding and spacing.
    void takeOverLayout(const Object& content);
    /// `border` may be null.
    void measure(const Object& cell, const Object* border);

    /// From one row's bottom to the next row's top.
    float cellInterval() const { return borderSize ? spacing + borderSize->y + spacing : spacing; }
    float contentHeight(int rowCount) const;
    /// The rows that reach into a band, or touch it.
    Span rowsIn(const Rect& band, int rowCount) const;

    /// A template without a width of its own spans the content.
    void placeCell(Transform& cell, int index) const;
    /// In the gap above its row.
    void placeBorder(Transform& border, int index) const;

    Padding padding;
    float spacing = 0;
    Vec2 cellSize{0};
    std::optional<Vec2> borderSize;

private:
    float topOf(int index) const;
    void place(Transform& transform, float top, Vec2 size) const;
};

}  // namespace vesper
