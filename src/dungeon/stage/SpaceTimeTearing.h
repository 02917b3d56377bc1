#pragma once

#include "app/AbstractBehaviour.h"

namespace vesper {

class SpriteRenderer;

/// The rift that a boss opens behind itself. It slides in from the right: out of sight at level 0, whole at level 1.
class SpaceTimeTearing final : public AbstractBehaviour {
public:
    /// With `skip` it is there at once.
    void move(float level, bool skip);
    bool moving() const { return _movement.running(); }

    void fields(Fields& f) override;

private:
    void onWake() override;

    Vec2 positionAt(float level) const;
    Routine coMove(float level);
    void settleAt(float level);

    float _duration = 1;
    Ref<SpriteRenderer> _renderer;
    RoutineHandle _movement;
};

}  // namespace vesper
