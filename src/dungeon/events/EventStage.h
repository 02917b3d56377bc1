#pragma once

#include "app/tasks/Task.h"
#include "dungeon/events/AbstractEventPlayerScene.h"

namespace vesper {

class DungeonScene;
class QuestEventData;

/// The stage on which story events play, and the switch between it and the battle.
class EventStage {
public:
    using Side = AbstractEventPlayerScene::Side;

    explicit EventStage(DungeonScene& scene);

    /// Arms the seamless events, finds the event that the scene opens with, puts the stage in its mode, starts the
    /// music and begins to prepare. Afterwards `hasCurrentEvent` tells whether the run opens with a story.
    void setup();
    bool isPrepared() const;
    void onLateUpdate();

    /// An event, full or seamless, is waiting to be played.
    bool hasCurrentEvent() const;
    /// Makes a full event wait.
    void setCurrentEvent(const QuestEventData& data);

    TaskPtr popStoryViewTask();

    bool isSpiritWorld() const;
    bool isFowardEventCharacter(const Ref<EventCharacter>& character) const;
    std::optional<Side> getEventCharacterSide(const Ref<EventCharacter>& character) const;
    std::optional<float> getEventCharacterPositionX(const Ref<EventCharacter>& character) const;
    Ref<EventCharacter> getEventCharacter(EventCharacterType type);

    void fields(Fields& f);
};

}  // namespace vesper
