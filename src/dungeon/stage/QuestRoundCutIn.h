#pragma once

#include "ui/effects/CutIn.h"

namespace vesper {

class Sprite;

/// The banner that tells which of the quest's rounds begins.
class QuestRoundCutIn final : public AnimatorEffectCutIn {
public:
    void setup(uint32_t round, uint32_t maxRound);

    void fields(Fields& f) override;

private:
    void addDigits(const Ref<Object>& root, uint32_t number) const;

    Ref<Object> _roundRoot, _maxRoundRoot;
    /// By digit.
    std::vector<AssetPtr<Sprite>> _numberSprites;
};

}  // namespace vesper
