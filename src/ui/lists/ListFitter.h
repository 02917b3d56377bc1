#pragma once

#include "engine/scene/Component.h"

namespace vesper {

/// Makes a list in a column ask for the height of its rows, so that a short one leaves no hole in its dialog. Past
/// `maxHeight` it scrolls.
class ListFitter final : public Component {
public:
    void fields(Fields& f) override;

private:
    void onLateUpdate() override;

    Ref<Object> _content;
    float _maxHeight = 800;
};

}  // namespace vesper
