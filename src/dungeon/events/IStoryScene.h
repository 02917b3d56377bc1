#pragma once

#include "assets/GameEnums.h"
#include "engine/core/Ref.h"

namespace vesper {

class EventCharacter;

/// A scene in which characters talk. The story view asks it where a speaker stands.
class IStoryScene {
public:
    virtual bool isSpiritWorld() const = 0;
    /// Null for someone who is not on the stage.
    virtual Ref<EventCharacter> getEventCharacter(EventCharacterType type) = 0;

protected:
    ~IStoryScene() = default;
};

}  // namespace vesper
