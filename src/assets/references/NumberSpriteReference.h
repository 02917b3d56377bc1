#pragma once

#include "engine/core/Asset.h"

#include <cstdint>
#include <vector>

namespace vesper {

class Sprite;

/// The digits and signs from which numbers are drawn as pictures.
class NumberSpriteReference final : public DataAsset {
public:
    struct Signs {
        AssetPtr<Sprite> plus, minus, cross, slash, point, comma;

        void fields(Fields& f);
    };

    /// The picture of a digit; null when there is none.
    AssetPtr<Sprite> get(uint32_t index) const;
    /// The picture of a digit or of one of "+-*x/.,"; null for any other character.
    AssetPtr<Sprite> getByCharacter(char32_t character) const;
    /// One entry for each character.
    std::vector<AssetPtr<Sprite>> fromString(std::string_view text) const;

    const Signs& signs() const { return _signs; }

    void fields(Fields& f) override;

private:
    std::vector<AssetPtr<Sprite>> _sprites;
    Signs _signs;
};

}  // namespace vesper
