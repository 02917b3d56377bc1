#pragma once

#include "assets/GameEnums.h"
#include "ui/effects/CutIn.h"

namespace vesper {

class Image;

/// The banner in which one spirit calls out as a union fires. The party's banners stack downward from alternate
/// sides, and stay until they are told to exit.
class UnionCutIn final : public AnimatorEffectCutIn {
public:
    /// `index` is its place in the stack, from 0.
    void setup(MagicType type, std::string message, uint32_t index);
    void exit();

    void fields(Fields& f) override;

private:
    void turnOver();

    Ref<Image> _mark;
    Ref<Image> _face;
    Ref<Text> _text;
    /// The gap between two banners.
    float _offset = 0;
    /// What must not read backwards in a mirrored banner.
    std::vector<Ref<Object>> _flippedTargets;
};

}  // namespace vesper
