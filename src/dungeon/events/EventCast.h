#pragma once

#include "app/tasks/Task.h"
#include "dungeon/events/AbstractEventPlayerScene.h"
#include "engine/scene/Template.h"

#include <array>

namespace vesper {

class AbstractBattleCharacter;
class Balloon;
class Character;
class DungeonScene;
class FadeScreen;
class SpiritEventCharacter;
enum class FaceType;

/// Who stands where on the event stage, and in which world.
///
/// Each side holds two real characters, one behind the other, and one spirit. The spirit world is a veil over the
/// real characters, who are frozen behind it. Characters walk to their places by themselves, so moving one is a
/// matter of changing its slot; a destroyed one leaves its slot empty.
class EventCast {
public:
    using Side = AbstractEventPlayerScene::Side;

    explicit EventCast(DungeonScene& scene) : _scene(scene) {}

    // The six slots; the first of a side is the one in front.

    Ref<EventCharacter> realEventCharacterLeft1() const { return wing(Side::Left).front; }
    Ref<EventCharacter> realEventCharacterLeft2() const { return wing(Side::Left).back; }
    Ref<EventCharacter> realEventCharacterRight1() const { return wing(Side::Right).front; }
    Ref<EventCharacter> realEventCharacterRight2() const { return wing(Side::Right).back; }
    Ref<EventCharacter> spiritEventCharacterLeft() const { return wing(Side::Left).spirit; }
    Ref<EventCharacter> spiritEventCharacterRight() const { return wing(Side::Right).spirit; }

    /// The real characters of the left and of the right, front first, and then the spirits.
    std::vector<Ref<EventCharacter>> eventCharacters() const;
    Ref<EventCharacter> getEventCharacter(EventCharacterType type);
    Ref<EventCharacter> getSpiritEventCharacter(Side side) const { return wing(side).spirit; }
    /// Who plays the part during a battle: the player for `Player`, and the enemy for any other real character.
    Ref<AbstractBattleCharacter> getBattleCharacter(EventCharacterType type) const;
    /// The event character, or else the battle character.
    Ref<Character> getActor(EventCharacterType type);

    bool isFowardEventCharacter(const Ref<EventCharacter>& character) const;
    std::optional<Side> getEventCharacterSide(const Ref<EventCharacter>& character) const;
    std::optional<float> getEventCharacterPositionX(const Ref<EventCharacter>& character) const;

    // Someone who is on the stage already is left as they are. Null when the side is full.

    /// A real character walks in from beyond the edge.
    Ref<EventCharacter> appearEventCharacter(EventCharacterType type, Side side, const std::string& sprite);
    Ref<EventCharacter> enterEventCharacter(EventCharacterType type, Side side, const std::string& sprite,
                                            bool skipAnimation);

    // These give whoever leaves, whose object lives on to the end of its animation.

    Ref<EventCharacter> exitEventCharacter(EventCharacterType type);
    Ref<EventCharacter> escapeEventCharacter(EventCharacterType type);
    Ref<EventCharacter> exitSpiritEventCharacter(Side side, EventCharacterType ignoredCharacter);
    std::vector<Ref<EventCharacter>> exitAllSpiritEventCharacters(bool skipAnimation);

    void setCharacterFace(EventCharacterType type, FaceType face);
    Ref<Balloon> addBalloon(const Ref<Character>& character, EmotionType emotion);

    bool isSpiritWorld() const { return _isSpiritWorld; }
    void changeWorldImmediate(bool isSpirit);
    TaskPtr createChangeToSpiritTask();
    TaskPtr createChangeToRealTask();

    /// Leaves an empty stage in the real world.
    void clear();
    void onLateUpdate();

    void fields(Fields& f);

private:
    /// One side of the stage. The anchors are measured from its middle.
    struct Wing {
        Ref<Object> forwardAnchor, backwardAnchor, spiritAnchor;
        Ref<EventCharacter> front, back, spirit;
        bool enteredOnCurrentFrame = false;

        void fields(Fields& f);
    };

    Wing& wing(Side side) { return _wings[static_cast<std::size_t>(side)]; }
    const Wing& wing(Side side) const { return _wings[static_cast<std::size_t>(side)]; }

    Ref<EventCharacter> instantiateEventCharacter(EventCharacterType type, Side side, const std::string& sprite);
    void applyEventCharacterPosition(const Ref<EventCharacter>& character) const;
    void exitEventCharacter(Ref<EventCharacter> character, bool skipAnimation);
    void removeEventCharacter(const Ref<EventCharacter>& character);
    void refreshEventCharacters();

    void fadeToWorld(bool isSpirit);
    void stopRealCharacters() { setRealCharacterSpeed(0); }
    void startRealCharacters() { setRealCharacterSpeed(1); }
    void setRealCharacterSpeed(float speed);

    DungeonScene& _scene;
    Ref<FadeScreen> _spiritFadeScreen;
    Ref<Object> _realRoot, _spiritRoot;
    TemplateOf<EventCharacter> _realCharacterPrefab;
    TemplateOf<SpiritEventCharacter> _spiritCharacterPrefab;
    TemplateOf<Balloon> _balloonPrefab;

    std::array<Wing, 2> _wings;
    bool _isSpiritWorld = false;
};

}  // namespace vesper
