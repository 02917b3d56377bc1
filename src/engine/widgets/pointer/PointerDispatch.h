#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/widgets/pointer/PointerEvent.h"

namespace vesper {

/// The nearest object on or above `object` that has an active and enabled `Handler`.
template <class Handler>
Ref<Object> findPointerHandler(const Ref<Object>& object) {
    for (Object* above = object.get(); above; above = above->parent()) {
        for (const auto& component : above->components()) {
            if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return above;
        }
    }
    return nullptr;
}

/// Calls each active and enabled `Handler` of `target`, which may be null. An exception ends only that call.
template <class Handler>
void sendPointerEvent(const Ref<Object>& target, void (Handler::*method)(const PointerEvent&),
                      const PointerEvent& event) {
    if (!target) return;
    for (const Ref<Handler>& handler : target->getAll<Handler>()) {
        const Ref<Component> component = handler.template as<Component>();
        if (!component || !component->isActiveAndEnabled()) continue;
        const Object& owner = component->object();
        try {
            std::invoke(method, *handler, event);
        } catch (const std::exception& error) {
            logError("A pointer handler on {} failed: {}", owner.path(), error.what());
        }
    }
}

}  // namespace vesper
