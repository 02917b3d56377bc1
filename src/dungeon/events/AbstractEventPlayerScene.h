#pragma once

#include "app/scenes/AbstractGameScene.h"
#include "assets/GameEnums.h"

#include <optional>

namespace vesper {

class EventCharacter;

/// A scene that puts event characters on a stage, and tells them where they belong.
// WIRE(events): implement IStoryScene
class AbstractEventPlayerScene : public AbstractGameScene {
public:
    enum class Side { Left, Right };

    virtual bool isSpiritWorld() const = 0;
    virtual bool isFowardEventCharacter(const Ref<EventCharacter>& character) const = 0;
    virtual std::optional<Side> getEventCharacterSide(const Ref<EventCharacter>& character) const = 0;
    virtual std::optional<float> getEventCharacterPositionX(const Ref<EventCharacter>& character) const = 0;
    virtual Ref<EventCharacter> getEventCharacter(EventCharacterType type) = 0;
};

template <class Param>
class AbstractEventPlayerSceneOf : public AbstractSceneOf<Param, AbstractEventPlayerScene> {};

}  // namespace vesper
