#pragma once

#include "battle/BattleActionResult.h"
#include "ui/effects/AnimatorEffect.h"

#include <optional>

namespace vesper {

class CanvasGroup;
class Text;

/// A number in plain text, for whatever needs less than a `BattleActionResultEffect`.
class AbstractNumberEffect : public AbstractUIEffect {
public:
    virtual void setup(uint32_t value) { _value = value; }
    uint32_t value() const { return _value; }

private:
    uint32_t _value = 0;
};

/// A number that stays where it is.
class SimpleNumberEffect : public AbstractNumberEffect {
public:
    void setup(uint32_t value) override;
    const Ref<Text>& numberText() const { return _numberText; }

    void fields(Fields& f) override;

protected:
    void onWake() override;

private:
    Ref<Text> _numberText;
};

/// The outcome of a hit: a number, tinted when it is strong, or "Miss".
class DamageNumberEffect final : public SimpleNumberEffect {
public:
    using SimpleNumberEffect::setup;
    void setup(const BattleActionResult& result);
    const std::optional<BattleActionResult>& result() const { return _result; }

    void fields(Fields& f) override;

private:
    Color _effectiveColor;
    std::optional<BattleActionResult> _result;
};

/// A number that moves as it fades, and then destroys itself. Set it up before it starts.
class AbstractFadingNumberEffect : public AbstractNumberEffect {
public:
    void fields(Fields& f) override;

protected:
    /// How far it goes in this frame.
    virtual Vec2 advance(float deltaTime) = 0;

    void onWake() override;
    void onStart() override;
    void onUpdate() override;

private:
    float _duration = 0.5f;
    Ref<CanvasGroup> _group;
    Ref<Text> _numberText;
    float _elapsedTime = 0;
};

/// A number that drifts in a straight line.
class NumberMoveEffect final : public AbstractFadingNumberEffect {
public:
    void fields(Fields& f) override;

private:
    Vec2 advance(float deltaTime) override { return _velocity * deltaTime; }

    Vec2 _velocity{0};
};

/// A number that is thrown, and falls.
class NumberBlownEffect final : public AbstractFadingNumberEffect {
public:
    void fields(Fields& f) override;

private:
    Vec2 advance(float deltaTime) override;
    void onStart() override;

    Vec2 _initialVelocity{0};
    Vec2 _gravity{0, -1};
    Vec2 _velocity{0};
};

}  // namespace vesper
