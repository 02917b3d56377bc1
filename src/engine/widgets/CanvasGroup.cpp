/*
 * Combines group settings by walking from an object up through its parents, beginning with a state
 * that is opaque, interactable and blocking.
 */
#include "engine/widgets/CanvasGroup.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/widgets/CanvasWalk.h"

namespace vesper {

CanvasGroup::State CanvasGroup::combined(const Object& object) {
    State state;
    for (const Object* above = &object; above; above = above->parent()) {
        const CanvasGroup* group = WidgetParts::of(*above).group;
        if (!group) continue;
        // Alphas multiply, so 0.5 inside 0.5 gives 0.25, while one group with a flag off clears it
        // for the whole chain.
        state.alpha *= group->alpha();
        state.interactable &= group->interactable();
        state.blocksRaycasts &= group->blocksRaycasts();
    }
    return state;
}

void CanvasGroup::fields(Fields& f) {
    Component::fields(f);
    f("alpha", _own.alpha);
    f("interactable", _own.interactable);
    f("blocksRaycasts", _own.blocksRaycasts);
}

}  // namespace vesper
