#pragma once

#include "engine/widgets/layout/Layout.h"
#include "ui/base/AbstractUIBehaviour.h"

namespace vesper {

/// Centres each of its children and sizes it so that, after its own scale, it fills this rectangle on the chosen
/// axes. It asks its own layout for the scaled sizes of the children.
class AdapterLayout final : public AbstractUIBehaviour, public LayoutProvider, public LayoutController {
public:
    bool horizontal() const { return _horizontal; }
    void setHorizontal(bool horizontal) { setProperty(_horizontal, horizontal); }
    bool vertical() const { return _vertical; }
    void setVertical(bool vertical) { setProperty(_vertical, vertical); }
    /// Gives the children all the room, whatever sizes they ask for.
    bool fit() const { return _fit; }
    void setFit(bool fit) { setProperty(_fit, fit); }

    std::vector<Ref<Object>> children() const { return layoutChildren(object()); }
    bool isRootLayoutGroup() const;

    LayoutSizes layoutSizes(Axis axis) const override;
    void applyLayout(Axis axis) override;
    bool placesChildren() const override { return true; }
    void fields(Fields& f) override;

protected:
    void onEnable() override;
    void onRectChanged() override;
    void onChildrenChanged() override;

private:
    void setProperty(bool& field, bool value);

    bool _horizontal = false;
    bool _vertical = false;
    bool _fit = false;
};

}  // namespace vesper
