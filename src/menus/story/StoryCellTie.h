#pragma once

#include "assets/GameEnums.h"
#include "ui/base/AbstractUIComponent.h"

namespace vesper {

class Character;
class StoryCell;

/// The pointer from a line up at its speaker. It slides along its parent as the speaker moves, and is hidden while
/// the speaker is off the stage, or is a real person frozen behind the spirit world.
class StoryCellTie final : public AbstractUIComponent {
public:
    void setup(Ref<StoryCell> cell);
    EventCharacterType speaker() const;
    void updatePosition();

    void fields(Fields& f) override;

private:
    void onEnable() override;
    void onLateUpdate() override { updatePosition(); }

    Ref<Character> findSpeaker() const;
    void applyTiePosition(Vec2 worldPoint);

    /// Only this is hidden, so that the tie goes on looking for a speaker who has yet to come on.
    Ref<Object> _picture;
    Ref<StoryCell> _cell;
};

}  // namespace vesper
