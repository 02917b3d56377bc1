#pragma once

#include "dungeon/events/EventCast.h"
#include "dungeon/events/StoryPanel.h"
#include "dungeon/stage/BattleField.h"
#include "engine/core/Ordered.h"

namespace vesper {

class FadeImage;
class QuestEvent;
class QuestEventData;

/// The stage on which story events play, and the switch between it and the battle. Every switch leaves it empty.
class EventStage {
public:
    using Side = AbstractEventPlayerScene::Side;
    using Callback = std::function<void()>;

    explicit EventStage(DungeonScene& scene);

    /// Arms the seamless events, finds the event that the scene opens with, puts the stage in its mode, starts the
    /// music and begins to prepare. A run that opens with a story begins in the Event state.
    void setup();
    /// The pictures of the waiting event are loaded.
    bool isPrepared() const { return _preparedEvent; }
    void onLateUpdate() { _cast.onLateUpdate(); }

    EventCast& cast() { return _cast; }
    StoryPanel& story() { return _story; }

    /// An event, full or seamless, is waiting to be played.
    bool hasCurrentEvent() const { return _currentEvent != nullptr; }
    void setCurrentEvent(const QuestEventData& data, bool isSeamless = false);
    const std::shared_ptr<QuestEvent>& currentEvent() const { return _currentEvent; }
    std::shared_ptr<QuestEvent> takeCurrentEvent() { return std::exchange(_currentEvent, nullptr); }

    void requestEnding() { _requestedEnding = true; }
    bool requestedEnding() const { return _requestedEnding; }

    /// An empty or unknown name hides the layer.
    void setEventBackground(const std::string& name);
    void setEventForeground(const std::string& name);

    /// Empties the stage behind a fade, and then tells the current state. The task never finishes: the state drops it.
    TaskPtr resetEvent();

    /// Changes to the event stage or back behind the overlay, while the states stand still. `subCoroutine` runs to its
    /// end under cover, and `callback` is called as the overlay begins to clear.
    void changeEventMode(bool enabled, Routine subCoroutine, Callback callback);
    void changeEventMode(bool enabled, Callback callback, bool skipTransition);
    void changeEventModeImmediate(bool enabled, const Callback& callback = nullptr);

    TaskPtr popStoryViewTask() { return _story.popStoryViewTask(); }

    bool isSpiritWorld() const { return _cast.isSpiritWorld(); }
    bool isFowardEventCharacter(const Ref<EventCharacter>& character) const {
        return _cast.isFowardEventCharacter(character);
    }
    std::optional<Side> getEventCharacterSide(const Ref<EventCharacter>& character) const {
        return _cast.getEventCharacterSide(character);
    }
    std::optional<float> getEventCharacterPositionX(const Ref<EventCharacter>& character) const {
        return _cast.getEventCharacterPositionX(character);
    }
    Ref<EventCharacter> getEventCharacter(EventCharacterType type) { return _cast.getEventCharacter(type); }

    void fields(Fields& f);

private:
    const QuestEventData* findOpeningEvent() const;
    void onChangingEventMode(bool enabled);
    void onChangeEventMode(bool enabled);
    void initEventBackground();
    void setActiveBattleObjects(bool active);
    void setActiveEventObjects(bool active) { _backgrounds.root->setActive(active); }
    void clearEventObjects();
    Routine coPrepareEvents();

    DungeonScene& _scene;
    EventCast _cast;
    StoryPanel _story;
    /// Covers the stage during a reset.
    Ref<FadeImage> _fadeScreen;
    Backgrounds _backgrounds;

    std::shared_ptr<QuestEvent> _currentEvent;
    bool _preparedEvent = false;
    bool _requestedEnding = false;
    /// Released when the battle takes over.
    OrderedSet<std::string> _eventResourcePaths;
};

}  // namespace vesper
