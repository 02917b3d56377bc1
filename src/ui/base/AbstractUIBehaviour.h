#pragma once

#include "app/AbstractBehaviour.h"

namespace vesper {

/// The root of the game's own UI components.
class AbstractUIBehaviour : public AbstractBehaviour {
public:
    /// Asks for the layout to be rebuilt: while the component is active and enabled, or always when `forced`.
    void setDirty(bool forced = false);
};

}  // namespace vesper
