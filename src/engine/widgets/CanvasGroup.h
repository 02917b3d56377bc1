#pragma once

#include "engine/scene/Component.h"

namespace vesper {

/// Fades, deadens or lets taps through everything on and below its object. The three settings are independent,
/// and each combines with those of the groups above.
class CanvasGroup final : public Component {
public:
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    /// What the enabled groups on and above `object` come to.
    static State combined(const Object& object);

    /// A group that cannot be seen still takes the pointer.
    float alpha() const { return _own.alpha; }
    void setAlpha(float alpha) { _own.alpha = clamp01(alpha); }
    /// When off, controls do nothing, but still keep the pointer from what lies under them.
    bool interactable() const { return _own.interactable; }
    void setInteractable(bool interactable) { _own.interactable = interactable; }
    /// When off, the pointer passes through.
    bool blocksRaycasts() const { return _own.blocksRaycasts; }
    void setBlocksRaycasts(bool blocks) { _own.blocksRaycasts = blocks; }

    void fields(Fields& f) override;

private:
    State _own;
};

}  // namespace vesper
