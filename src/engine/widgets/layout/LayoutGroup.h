#pragma once

#include "engine/text/TextStyle.h"
#include "engine/widgets/layout/LayoutComponent.h"
#include "engine/widgets/layout/Padding.h"

namespace vesper {

/// Places the children of its object, taking over their anchors and positions, and asks for the room they need.
class LayoutGroup : public LayoutComponent, public LayoutProvider, public LayoutController {
public:
    const Padding& padding() const { return _padding; }
    void setPadding(const Padding& padding) { setProperty(_padding, padding); }
    /// Where the children lie when they leave room.
    TextAnchor alignment() const { return _alignment; }
    void setAlignment(TextAnchor alignment) { setProperty(_alignment, alignment); }

    bool placesChildren() const final { return true; }
    void fields(Fields& f) override;

protected:
    /// The size inside the padding.
    float room(Axis axis) const;
    /// The distance from the left or top edge at which something of that size is aligned.
    float alignedStart(Axis axis, float size) const;
    /// `start` is measured from the left or top edge.
    static void place(Object& child, Axis axis, float start, float size);

private:
    Padding _padding;
    TextAnchor _alignment = TextAnchor::UpperLeft;
};

}  // namespace vesper
