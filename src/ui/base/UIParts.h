#pragma once

#include "engine/scene/Object.h"

namespace vesper {

/// A part of a screen that is shown and hidden by activating its object. It has no animation to skip.
class UIParts : public Component {
public:
    void show(bool /*skipAnimation*/ = false) { object().setActive(true); }
    void hide(bool /*skipAnimation*/ = false) { object().setActive(false); }
};

}  // namespace vesper
