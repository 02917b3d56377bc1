#pragma once

#include "ui/effects/AnimatorEffect.h"

#include <string>

namespace vesper {

class Text;

/// A banner in the UI root's cut-in layer.
class AbstractCutIn : public AbstractBehaviour {
public:
    /// What the owner waits for before it goes on; null for nothing.
    virtual TaskPtr createWaitTask() { return nullptr; }
};

/// A cut-in that is an effect. Its owner waits for the clip's "next" event.
class AnimatorEffectCutIn : public AbstractCutIn {
public:
    // Both are null without an effect.
    TaskPtr createWaitTask() override;
    TaskPtr createWaitForStableTask();

    const Ref<AnimatorEffect>& effect() const { return _effect; }
    const std::vector<Ref<Animator>>& animators() const { return _effect->animators(); }

    void fields(Fields& f) override;

protected:
    void onWake() override;

private:
    Ref<AnimatorEffect> _effect;
};

/// A cut-in that carries a text.
class AbstractTextCutIn : public AnimatorEffectCutIn {
public:
    virtual std::string text() const = 0;
    virtual void setText(std::string text) = 0;
};

/// A cut-in with one label.
class SimpleTextCutIn : public AbstractTextCutIn {
public:
    std::string text() const override;
    void setText(std::string text) override;
    const Ref<Text>& textComponent() const { return _text; }

    void fields(Fields& f) override;

private:
    Ref<Text> _text;
};

}  // namespace vesper
