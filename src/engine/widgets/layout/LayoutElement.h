#pragma once

#include "engine/widgets/layout/LayoutComponent.h"

namespace vesper {

/// Asks a layout for sizes of one's choosing, over what a text or a group on the same object would ask.
/// A negative size leaves that one to them.
class LayoutElement final : public LayoutComponent, public LayoutProvider {
public:
    float minWidth() const { return _width.min; }
    float minHeight() const { return _height.min; }
    float preferredWidth() const { return _width.preferred; }
    float preferredHeight() const { return _height.preferred; }
    float flexibleWidth() const { return _width.flexible; }
    float flexibleHeight() const { return _height.flexible; }
    void setMinWidth(float size) { setProperty(_width.min, size); }
    void setMinHeight(float size) { setProperty(_height.min, size); }
    void setPreferredWidth(float size) { setProperty(_width.preferred, size); }
    void setPreferredHeight(float size) { setProperty(_height.preferred, size); }
    void setFlexibleWidth(float weight) { setProperty(_width.flexible, weight); }
    void setFlexibleHeight(float weight) { setProperty(_height.flexible, weight); }
    void setIgnoreLayout(bool ignore) { setProperty(_ignoreLayout, ignore); }

    LayoutSizes layoutSizes(Axis axis) const override { return axis == Axis::Horizontal ? _width : _height; }
    int layoutPriority() const override { return _priority; }
    bool ignoreLayout() const override { return _ignoreLayout; }

    void fields(Fields& f) override;

private:
    LayoutSizes _width, _height;
    int _priority = 1;
    bool _ignoreLayout = false;
};

}  // namespace vesper
