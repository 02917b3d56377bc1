#pragma once

#include "engine/widgets/layout/LayoutGroup.h"

namespace vesper {

/// Sets its children in cells of one size, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize() const { return _cellSize; }
    void setCellSize(Vec2 size) { setProperty(_cellSize, size); }
    Vec2 spacing() const { return _spacing; }
    void setSpacing(Vec2 spacing) { setProperty(_spacing, spacing); }
    /// 0 means as many as fit.
    int columns() const { return _columns; }
    void setColumns(int columns) { setProperty(_columns, columns); }

    LayoutSizes layoutSizes(Axis axis) const override;
    void applyLayout(Axis axis) override;
    void fields(Fields& f) override;

private:
    int columnsPerRow() const;
    /// The size of the cells that `count` children take, `perRow` to a row.
    float extent(Axis axis, int count, int perRow) const;

    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    int _columns = 0;
};

}  // namespace vesper
