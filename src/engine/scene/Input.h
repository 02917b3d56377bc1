#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace vesper {

/// What the mouse, a finger or the back key did. Positions are screen pixels from the bottom-left corner.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, BackKey };

    Kind kind = Kind::PointerMove;
    Vec2 position{0};
    /// Notches of the wheel; up is positive.
    Vec2 wheel{0};
};

/// The input of the current frame. The platform pushes events between frames.
class Input {
public:
    void push(const InputEvent& event) { _queued.push_back(event); }
    /// Makes the queued events those of the frame.
    void beginFrame();

    const std::vector<InputEvent>& events() const { return _events; }

    Vec2 pointerPosition() const { return _position; }
    bool pointerHeld() const { return _held; }
    bool pointerWentDown() const { return happened(InputEvent::Kind::PointerDown); }
    bool pointerWentUp() const { return happened(InputEvent::Kind::PointerUp); }
    bool backKeyWentDown() const { return happened(InputEvent::Kind::BackKey); }

private:
    bool happened(InputEvent::Kind kind) const;

    std::vector<InputEvent> _queued, _events;
    Vec2 _position{-1};
    bool _held = false;
};

}  // namespace vesper
