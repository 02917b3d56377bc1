#pragma once

#include "engine/widgets/layout/LayoutGroup.h"

namespace vesper {

/// Lines its children up. Each gets its minimum size, then its preferred size as far as there is room, and
/// what is left goes to the flexible ones. A child that asks nothing on an axis keeps the size it has.
class LineLayout : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void setSpacing(float spacing) { setProperty(_spacing, spacing); }
    /// Puts the first child last.
    bool reverse() const { return _reverse; }
    void setReverse(bool reverse) { setProperty(_reverse, reverse); }

    LayoutSizes layoutSizes(Axis axis) const override;
    void applyLayout(Axis axis) override;
    void fields(Fields& f) override;

protected:
    explicit LineLayout(Axis direction) : _direction(direction) {}

private:
    std::vector<LayoutSizes> measure(const std::vector<Ref<Object>>& children, Axis axis) const;
    LayoutSizes total(const std::vector<LayoutSizes>& sizes, Axis axis) const;

    Axis _direction;
    float _spacing = 0;
    /// Children fill the line's breadth.
    bool _stretch = false;
    /// Children share the line's length equally.
    bool _equal = false;
    /// Children keep their sizes, whatever they ask.
    bool _keepSizes = false;
    bool _reverse = false;
};

/// Left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(Axis::Horizontal) {}
};

/// Top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(Axis::Vertical) {}
};

}  // namespace vesper
