#pragma once

#include "app/scenes/HomeSceneParam.h"
#include "dungeon/events/IStoryScene.h"
#include "menus/home/MotifList.h"
#include "menus/main/AbstractMainMenuScene.h"
#include "menus/story/StoryCell.h"

namespace vesper {

class ProgressConversationData;
class StoryScrollView;
struct ProgressConversationMasterData;

/// The player's room. Its furniture leads to the map, the bed, the fortune-teller and the costumes, its shelves fill
/// with a keepsake of each spirit, and the player and a visitor say something when they are tapped.
class HomeScene final : public AbstractMainMenuSceneOf<HomeSceneParam>, public IStoryScene {
public:
    using Param = HomeSceneParam;
    using MotifList = vesper::MotifList;
    enum class Side { Left, Right };

    void onClickWorldMap();
    void onClickBed() { openFromButton(R::Dialog::BedDialog); }
    void onClickFortune() { openFromButton(R::Dialog::FortuneDialog); }
    void onClickAvatar() { openFromButton(R::Dialog::AvatarCharacterSelectionDialog); }
    void onClickCharacter(const Ref<EventCharacter>& character);

    /// Furnishes the room, and picks the visitor, for the point that the story has reached.
    void applyProgress();
    /// Starts the Master's welcome, unless the player has heard it.
    void applyTutorial();

    /// Null for `None`, for a spirit, and on a side that is taken.
    Ref<EventCharacter> instantiateEventCharacter(EventCharacterType type, Side side);
    void applyEventCharacterPosition(const Ref<EventCharacter>& character) const;
    /// In the world; none for someone who has no place here.
    std::optional<float> getEventCharacterPositionX(const Ref<EventCharacter>& character) const;
    float getCenterPositionX() const;

    bool isSpiritWorld() const override { return false; }
    Ref<EventCharacter> getEventCharacter(EventCharacterType type) override;

    void showStoryView();
    void hideStoryView();

    void fields(Fields& f) override;

private:
    struct RealEventAnchor {
        /// The parent of the characters.
        Ref<Object> root;
        Ref<Object> left, right;

        void fields(Fields& f);
    };

    void onWake() override;
    void onStart() override;
    void onInitialized() override;

    /// Plays the button's sound when the tap counts.
    bool acceptButton();
    void openFromButton(R::Dialog dialog);

    Routine coProcessCharacterEvent(Ref<EventCharacter> character, const ProgressConversationMasterData* row);
    Routine coProcessTutorial();
    /// Skips a line that has no text.
    Routine coSay(EventCharacterType speaker, std::string textKey);
    /// Ends when the player has read the line.
    Routine coProcessStory(StoryLine line);

    MotifList _motifList;
    RealEventAnchor _realAnchor;
    TemplateOf<EventCharacter> _realCharacterPrefab;
    Ref<StoryScrollView> _storyView;

    Ref<EventCharacter> _realEventCharacterLeft, _realEventCharacterRight;
    const ProgressConversationData* _currentEventData = nullptr;
    /// While it runs, the characters ignore taps.
    RoutineHandle _characterCoroutine;
};

}  // namespace vesper
