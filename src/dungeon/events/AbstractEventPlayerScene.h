#pragma once

#include "app/scenes/AbstractGameScene.h"
#include "dungeon/events/IStoryScene.h"

#include <optional>

namespace vesper {

/// A scene that puts event characters on a stage, and tells them where they belong.
class AbstractEventPlayerScene : public AbstractGameScene, public IStoryScene {
public:
    enum class Side { Left, Right };

    virtual bool isFowardEventCharacter(const Ref<EventCharacter>& character) const = 0;
    virtual std::optional<Side> getEventCharacterSide(const Ref<EventCharacter>& character) const = 0;
    virtual std::optional<float> getEventCharacterPositionX(const Ref<EventCharacter>& character) const = 0;
};

template <class Param>
class AbstractEventPlayerSceneOf : public AbstractSceneOf<Param, AbstractEventPlayerScene> {};

}  // namespace vesper
