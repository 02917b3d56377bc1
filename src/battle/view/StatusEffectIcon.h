#pragma once

#include "ui/base/AbstractUIComponent.h"

namespace vesper {

class AbstractStatusEffect;
class Animator;
class Image;

/// One status effect on a panel. Its bright front wears away with the effect's time, over a dim back.
class StatusEffectIcon final : public AbstractUIComponent {
public:
    /// An effect that is new or has been extended makes the icon jump, once.
    void set(const std::shared_ptr<AbstractStatusEffect>& effect);
    const std::shared_ptr<AbstractStatusEffect>& statusEffect() const { return _statusEffect; }

    void refresh();
    void applyTime();

    void fields(Fields& f) override;

private:
    void onLateUpdate() override { applyTime(); }

    Ref<Image> _front;
    Ref<Image> _back;
    Ref<Animator> _animator;
    std::shared_ptr<AbstractStatusEffect> _statusEffect;
};

}  // namespace vesper
