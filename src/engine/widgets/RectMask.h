#pragma once

#include "engine/scene/Component.h"

namespace vesper {

/// Clips the graphics below its object to the upright rectangle around it, for the eye and for the pointer.
class RectMask final : public Component {};

}  // namespace vesper
