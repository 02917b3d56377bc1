#pragma once

#include "engine/widgets/layout/LayoutComponent.h"

namespace vesper {

/// Gives its object the size that it asks for: that of its text, or of the children of its group.
/// An object whose parent has a group needs none.
class SizeFitter final : public LayoutComponent, public LayoutController {
public:
    enum class Fit { None, Min, Preferred };

    Fit width() const { return _width; }
    void setWidth(Fit fit) { setProperty(_width, fit); }
    Fit height() const { return _height; }
    void setHeight(Fit fit) { setProperty(_height, fit); }

    void applyLayout(Axis axis) override;
    bool placesChildren() const override { return false; }
    void fields(Fields& f) override;

private:
    Fit _width = Fit::None;
    Fit _height = Fit::None;
};

/// Keeps its object at one shape, as large as fits inside its parent or as small as covers it.
class AspectFitter final : public LayoutComponent, public LayoutController {
public:
    enum class Fit { Inside, Cover };

    /// Only the ratio of width to height matters.
    void setShape(Vec2 shape) { setProperty(_shape, shape); }

    void applyLayout(Axis axis) override;
    bool placesChildren() const override { return false; }
    void fields(Fields& f) override;

private:
    Fit _fit = Fit::Cover;
    Vec2 _shape{1};
};

}  // namespace vesper
