#pragma once

#include "engine/widgets/Image.h"

namespace vesper {

/// Shows `sprite` at its native size. Without one the image is disabled, where it would have drawn a plain box.
inline void showOptionalSprite(Image& image, AssetPtr<Sprite> sprite) {
    image.setEnabled(sprite != nullptr);
    image.setSprite(std::move(sprite));
    if (image.enabled()) image.setNativeSize();
}

}  // namespace vesper
