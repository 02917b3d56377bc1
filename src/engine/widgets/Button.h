#pragma once

#include "engine/widgets/ControlEvent.h"
#include "engine/widgets/Selectable.h"

namespace vesper {

/// A control that reports clicks while it is interactable. It needs a graphic on or below its object.
class Button : public Selectable, public ClickHandler {
public:
    ControlEvent<>& onClick() { return _onClick; }

    void onPointerClick(const PointerEvent& event) override;
    void fields(Fields& f) override;

private:
    ControlEvent<> _onClick;
};

}  // namespace vesper
