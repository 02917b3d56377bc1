#pragma once

#include "assets/GameEnums.h"
#include "engine/core/Asset.h"

#include <vector>

// Pictures by enum value. Each list has about one entry a value, and the first that matches wins.

namespace vesper {

class Sprite;

/// The picture in the balloon of each emotion.
class EmotionReference final : public DataAsset {
public:
    struct EmotionSprite {
        EmotionType type = EmotionType::None;
        AssetPtr<Sprite> sprite;

        void fields(Fields& f);
    };

    AssetPtr<Sprite> get(EmotionType type) const;
    void fields(Fields& f) override;

private:
    std::vector<EmotionSprite> _emotions;
};

/// The mark of each magic, and its spirit's picture in the union cut-in.
class MagicSpriteReference final : public DataAsset {
public:
    struct MagicSprite {
        MagicType type = MagicType::Invalid;
        AssetPtr<Sprite> mark;
        AssetPtr<Sprite> cutIn;

        void fields(Fields& f);
    };

    /// Null when the type has no entry.
    const MagicSprite* get(MagicType type) const;
    void fields(Fields& f) override;

private:
    std::vector<MagicSprite> _magics;
};

/// The icon of each status effect.
class StatusEffectIconReference final : public DataAsset {
public:
    struct StatusEffectSprite {
        StatusEffectType type = StatusEffectType::Invalid;
        AssetPtr<Sprite> sprite;

        void fields(Fields& f);
    };

    AssetPtr<Sprite> get(StatusEffectType type) const;
    void fields(Fields& f) override;

private:
    std::vector<StatusEffectSprite> _magics;
};

}  // namespace vesper
