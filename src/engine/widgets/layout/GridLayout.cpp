/*
 * Sizes and places cells of one fixed size. The width request counts children alone while the
 * columns are free, because the object's own width is not settled when it is asked for. The height
 * request and the placement both take the row length from `columnsPerRow`, which reads the width
 * set by then, so they break the rows alike.
 */
#include "engine/widgets/layout/GridLayout.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"

namespace vesper {

LayoutSizes GridLayout::layoutSizes(Axis axis) const {
    const int count = static_cast<int>(layoutChildren(object()).size());
    const float edges = along(padding().total(), axis);
    if (axis == Axis::Horizontal && _columns <= 0) {
        // At least one column, at best a single row: five cells of 100 with gaps of 10 ask for 100
        // and 540.
        return {edges + extent(axis, count, 1), edges + extent(axis, count, std::max(count, 1))};
    }
    const float size = edges + extent(axis, count, columnsPerRow());
    return {size, size};
}

void GridLayout::applyLayout(Axis axis) {
    const std::vector<Ref<Object>> children = layoutChildren(object());
    const int count = static_cast<int>(children.size());
    const int perRow = columnsPerRow();
    // The block is aligned as a whole, so a short last row still starts at the first column.
    const float start = alignedStart(axis, extent(axis, count, perRow));
    const float pitch = along(_cellSize + _spacing, axis);
    for (int i = 0; i < count; ++i) {
        const int line = axis == Axis::Horizontal ? i % perRow : i / perRow;
        place(*children[i], axis, start + pitch * static_cast<float>(line), along(_cellSize, axis));
    }
}

int GridLayout::columnsPerRow() const {
    if (_columns > 0) return _columns;
    // A grid that was sized for its cells must not lose one to rounding.
    constexpr float tolerance = 0.01f;
    // The last cell needs no gap, so one is added to the room: 320 with cells of 100 and gaps of
    // 10 gives 330 / 110, three columns. The floor of 1 keeps the divisions by the row length
    // valid.
    return std::max(1, saturate<int>((room(Axis::Horizontal) + _spacing.x + tolerance) / (_cellSize.x + _spacing.x)));
}

float GridLayout::extent(Axis axis, int count, int perRow) const {
    if (count == 0) return 0;
    // Seven children, three to a row, are three columns wide and 6 / 3 + 1 = 3 rows high.
    const int lines = axis == Axis::Horizontal ? std::min(count, perRow) : (count - 1) / perRow + 1;
    return along((_cellSize + _spacing) * static_cast<float>(lines) - _spacing, axis);
}

void GridLayout::fields(Fields& f) {
    LayoutGroup::fields(f);
    f("cellSize", _cellSize);
    f("spacing", _spacing);
    f("columns", _columns);
}

}  // namespace vesper
