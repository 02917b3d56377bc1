/*
 * Hands queued events to one frame at a time and derives the pointer state from them; a press and
 * release within one frame leave `_held` false, though both queries answer true.
 */
#include "engine/scene/Input.h"

namespace vesper {

void Input::beginFrame() {
    _events = std::exchange(_queued, {});
    for (const InputEvent& event : _events) {
        if (event.kind == InputEvent::Kind::BackKey) continue;
        _position = event.position;
        if (event.kind == InputEvent::Kind::PointerDown) _held = true;
        if (event.kind == InputEvent::Kind::PointerUp) _held = false;
    }
}

bool Input::happened(InputEvent::Kind kind) const {
    return std::any_of(_events.begin(), _events.end(), [kind](const InputEvent& event) { return event.kind == kind; });
}

}  // namespace vesper
