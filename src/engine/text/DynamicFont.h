#pragma once

#include "engine/text/Font.h"

#include <memory>
#include <vector>

namespace vesper {

class FontFace;

/// A font that is rasterised at the size of the pixels it is shown on. Each character comes from the first of
/// its faces that has it.
class DynamicFont final : public Font {
public:
    DynamicFont(Metrics metrics, std::vector<std::shared_ptr<FontFace>> faces);

    bool isDynamic() const override { return true; }
    std::optional<float> advance(char32_t character) const override;
    AssetPtr<Texture> fillMesh(Mesh& mesh, std::span<const PlacedCharacter> characters, float size,
                               float pixelsPerUnit) const override;

    /// The first face when none has the character.
    const std::shared_ptr<FontFace>& faceFor(char32_t character) const;

private:
    bool addQuads(Mesh& mesh, std::span<const PlacedCharacter> characters, float size, float pixelsPerUnit) const;

    std::vector<std::shared_ptr<FontFace>> _faces;
};

}  // namespace vesper
