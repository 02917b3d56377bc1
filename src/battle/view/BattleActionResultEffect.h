#pragma once

#include "battle/BattleActionResult.h"
#include "ui/effects/AnimatorEffect.h"

#include <optional>

namespace vesper {

class Graphic;
class NumberImageText;

/// The number that pops up over a character who is hit or healed. A strong hit is tinted, and a critical one marked.
class BattleActionResultEffect final : public AnimatorUIEffect {
public:
    /// Healing, which is `positive`, differs only by its template.
    void setup(const BattleActionResult& result, bool positive);
    const std::optional<BattleActionResult>& result() const { return _result; }

    void fields(Fields& f) override;

private:
    Ref<NumberImageText> _text;
    Ref<Object> _criticalRoot;
    Color _effectiveColor;
    std::vector<Ref<Graphic>> _coloredParts;
    std::optional<BattleActionResult> _result;
};

}  // namespace vesper
