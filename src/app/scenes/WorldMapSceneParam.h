#pragma once

#include "app/scenes/AbstractSceneParam.h"

namespace vesper {

/// What the dungeon tells the world map on the way back.
struct WorldMapSceneParam final : AbstractSceneParam {
    /// The map begins with the review prompt.
    bool requireReview = false;
};

}  // namespace vesper
