#pragma once

#include "engine/scene/Component.h"

namespace vesper {

/// Has a list in a column ask for the height of its rows, so that a dialog with few of them is not half empty.
/// Beyond `maxHeight` the list scrolls.
class ListHeightFitter final : public Component {
public:
    void fields(Fields& f) override;

private:
    void onLateUpdate() override;

    Ref<Object> _content;
    float _minHeight = 0;
    float _maxHeight = 800;
};

}  // namespace vesper
