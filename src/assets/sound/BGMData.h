#pragma once

#include "assets/ResourceKeys.h"
#include "assets/sound/BGMType.h"

#include <optional>

namespace vesper {

/// The clips of one theme: an intro that plays once, if it has one, and the clip that follows.
struct BGMData {
    std::optional<R::BGM> intro;
    R::BGM loop;
    bool looping = true;
};

namespace BGMTypeExtension {

/// Null for `BGMType::Invalid`.
const BGMData* getData(BGMType type);

}  // namespace BGMTypeExtension

}  // namespace vesper
