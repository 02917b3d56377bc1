/*
 * Keeps two wings of slots and answers from them who is on the stage, on which side, in which row
 * and at what x. Lookups by type go through getEventCharacter, which first lets the one behind
 * fill an empty front slot. Newcomers are made by instantiateEventCharacter, which fills a slot,
 * sets the character up and places it. Walking is left to EventCharacter::onUpdate, which asks for
 * its x on every update, so a change of slot is enough to move someone. The two world tasks freeze
 * or restart the real characters around the fade of the veil.
 */
#include "dungeon/events/EventCast.h"

#include "app/util/ObjectExtensions.h"
#include "battle/characters/EnemyBattleCharacter.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "dungeon/DungeonScene.h"
#include "dungeon/events/SpiritEventCharacter.h"
#include "dungeon/stage/BattleField.h"
#include "dungeon/stage/DungeonUIRoot.h"
#include "ui/actors/Balloon.h"
#include "ui/base/WaitTasks.h"
#include "ui/effects/AbstractFadeObject.h"

namespace vesper {

namespace {

using EventCharacterTypeExtension::isSpirit;

constexpr EventCast::Side sides[] = {EventCast::Side::Left, EventCast::Side::Right};
/// How far from the middle someone begins to walk in, in widths of the stage.
constexpr float offStage = 0.9f;

void setX(Transform& transform, float x) {
    transform.setPosition({x, transform.position().y});
}

void mirror(Transform& transform) {
    transform.setLocalScale(transform.localScale() * Vec2(-1, 1));
}

}  // namespace

std::vector<Ref<EventCharacter>> EventCast::eventCharacters() const {
    std::vector all{realEventCharacterLeft1(),  realEventCharacterLeft2(),  realEventCharacterRight1(),
                    realEventCharacterRight2(), spiritEventCharacterLeft(), spiritEventCharacterRight()};
    // Callers go through the result without a null check, so empty slots are dropped while the
    // order of the rest is kept.
    std::erase(all, Ref<EventCharacter>());
    return all;
}

Ref<EventCharacter> EventCast::getEventCharacter(EventCharacterType type) {
    // A front character may have been destroyed since the last call, so the gap is closed before
    // the search.
    refreshEventCharacters();
    for (const Ref<EventCharacter>& character : eventCharacters()) {
        if (character->type() == type) return character;
    }
    return nullptr;
}

Ref<AbstractBattleCharacter> EventCast::getBattleCharacter(EventCharacterType type) const {
    if (_scene.isEvent() || isSpirit(type)) return nullptr;
    if (type == EventCharacterType::Player) return _scene.player();
    return _scene.enemy();
}

Ref<Character> EventCast::getActor(EventCharacterType type) {
    if (const Ref<EventCharacter> character = getEventCharacter(type)) return character;
    return getBattleCharacter(type);
}

bool EventCast::isFowardEventCharacter(const Ref<EventCharacter>& character) const {
    // Null, spirits and anyone who is no longer in a slot count as forward; only the two back
    // slots do not.
    return !character || (character != realEventCharacterLeft2() && character != realEventCharacterRight2());
}

std::optional<EventCast::Side> EventCast::getEventCharacterSide(const Ref<EventCharacter>& character) const {
    // Without this check null would compare equal to the first empty slot and be given a side.
    if (!character) return std::nullopt;
    for (const Side side : sides) {
        const Wing& slots = wing(side);
        if (character == slots.front || character == slots.back || character == slots.spirit) return side;
    }
    return std::nullopt;
}

std::optional<float> EventCast::getEventCharacterPositionX(const Ref<EventCharacter>& character) const {
    const std::optional<Side> side = getEventCharacterSide(character);
    if (!side) return std::nullopt;

    const BattleField& field = _scene.field();
    const auto at = [&](const Ref<Object>& anchor) {
        return field.getCenterPositionX() + anchor->transform().position().x;
    };
    const Wing& slots = wing(*side);
    if (character == slots.spirit) return at(slots.spiritAnchor);
    if (character == slots.back) return at(slots.backwardAnchor);
    // A front character on its own stands at the spawn position, and takes the forward anchor only
    // while someone is behind it. When that one leaves, the next update sends the front one back
    // to the spawn position.
    if (slots.back) return at(slots.forwardAnchor);
    return side == Side::Left ? field.getLeftSpawnPositionX() : field.getRightSpawnPositionX();
}

Ref<EventCharacter> EventCast::appearEventCharacter(EventCharacterType type, Side side, const std::string& sprite) {
    if (const Ref<EventCharacter> present = getEventCharacter(type)) return present;
    const Ref<EventCharacter> character = instantiateEventCharacter(type, side, sprite);
    if (!character) return nullptr;

    if (isSpirit(type)) {
        character->setUniqueAnimationTrigger(Character::Trigger::toAppear);
    } else {
        const BattleField& field = _scene.field();
        const float distance = offStage * field.getBattleScreenWidth();
        // Overrides the place that instantiateEventCharacter gave. With the centre at 0 and a
        // stage 10 wide, the left side begins at -9 and the right at 9, and onUpdate then walks
        // the character to the x of its slot.
        setX(character->transform(), field.getCenterPositionX() + (side == Side::Left ? -distance : distance));
    }
    return character;
}

Ref<EventCharacter> EventCast::enterEventCharacter(EventCharacterType type, Side side, const std::string& sprite,
                                                   bool skipAnimation) {
    if (const Ref<EventCharacter> present = getEventCharacter(type)) return present;
    const Ref<EventCharacter> character = instantiateEventCharacter(type, side, sprite);
    if (!character) return nullptr;

    // Set after the newcomer is made, so that it serves the next one: if a second real character
    // comes on to this side before onLateUpdate, the first is put at the backward anchor at once
    // and does not walk there.
    if (!isSpirit(type)) wing(side).enteredOnCurrentFrame = true;
    if (!skipAnimation) character->setUniqueAnimationTrigger(Character::Trigger::toEnter);
    return character;
}

Ref<EventCharacter> EventCast::exitEventCharacter(EventCharacterType type) {
    const Ref<EventCharacter> character = getEventCharacter(type);
    exitEventCharacter(character, /*skipAnimation=*/false);
    return character;
}

Ref<EventCharacter> EventCast::escapeEventCharacter(EventCharacterType type) {
    const Ref<EventCharacter> character = getEventCharacter(type);
    if (!character) return nullptr;
    character->destroyAfterEscape();
    removeEventCharacter(character);
    return character;
}

Ref<EventCharacter> EventCast::exitSpiritEventCharacter(Side side, EventCharacterType ignoredCharacter) {
    const Ref<EventCharacter> spirit = getSpiritEventCharacter(side);
    // Null stands both for an empty slot and for a spirit that is to stay.
    if (!spirit || spirit->type() == ignoredCharacter) return nullptr;
    exitEventCharacter(spirit, /*skipAnimation=*/false);
    return spirit;
}

std::vector<Ref<EventCharacter>> EventCast::exitAllSpiritEventCharacters(bool skipAnimation) {
    std::vector<Ref<EventCharacter>> leaving;
    for (const Side side : sides) {
        if (const Ref<EventCharacter> spirit = getSpiritEventCharacter(side)) {
            exitEventCharacter(spirit, skipAnimation);
            leaving.push_back(spirit);
        }
    }
    return leaving;
}

void EventCast::setCharacterFace(EventCharacterType type, FaceType face) {
    // The face is set for the type whether or not the spirit is on the stage. applyFace is given
    // no face, so this has to come first.
    SpiritEventCharacter::setFace(type, face);
    if (const auto spirit = getEventCharacter(type).as<SpiritEventCharacter>()) spirit->applyFace();
}

Ref<Balloon> EventCast::addBalloon(const Ref<Character>& character, EmotionType emotion) {
    if (!character) return nullptr;
    const Ref<Balloon> balloon = _balloonPrefab.instantiate(_scene.uiRoot()->uiEffectRoot());
    balloon->setup(emotion);
    balloon->setTarget(character);
    // The balloon hangs under the UI effect root and does not inherit the character's mirroring,
    // so it is mirrored on its own to match.
    if (character->transform().worldScale().x < 0) mirror(balloon->transform());
    return balloon;
}

void EventCast::changeWorldImmediate(bool isSpirit) {
    fadeToWorld(isSpirit);
    // The fade is started and stopped within one call, so there is nothing left to wait for and
    // the speed can be set straight away.
    _spiritFadeScreen->stop();
    setRealCharacterSpeed(isSpirit ? 0 : 1);
}

TaskPtr EventCast::createChangeToSpiritTask() {
    const auto begin = [this] {
        stopRealCharacters();
        fadeToWorld(/*isSpirit=*/true);
    };
    // The wait has to follow `begin`, which starts the fade: before that the screen is not
    // playing, and the wait would end at once.
    return TaskQueue::of(begin, waitUntilOrGone(_spiritFadeScreen.get(), std::not_fn(&FadeScreen::isPlaying)));
}

TaskPtr EventCast::createChangeToRealTask() {
    // The world counts as real from the start of the fade, but the real characters move again only
    // after its end.
    return TaskQueue::of([this] { fadeToWorld(/*isSpirit=*/false); },
                         waitUntilOrGone(_spiritFadeScreen.get(), std::not_fn(&FadeScreen::isPlaying)),
                         [this] { startRealCharacters(); });
}

void EventCast::clear() {
    TransformExtension::destroyChildren(*_realRoot);
    TransformExtension::destroyChildren(*_spiritRoot);
    // Emptied by hand, so that the speed change in changeWorldImmediate finds nobody and both rows
    // are free for whoever comes next.
    for (Wing& slots : _wings) slots.front = slots.back = slots.spirit = nullptr;
    _spiritFadeScreen->object().setActive(true);
    changeWorldImmediate(/*isSpirit=*/false);
}

void EventCast::onLateUpdate() {
    for (Wing& slots : _wings) slots.enteredOnCurrentFrame = false;
}

void EventCast::fields(Fields& f) {
    f("spiritFadeScreen", _spiritFadeScreen);
    f("realRoot", _realRoot);
    f("spiritRoot", _spiritRoot);
    f("left", wing(Side::Left));
    f("right", wing(Side::Right));
    f("realCharacterPrefab", _realCharacterPrefab);
    f("spiritCharacterPrefab", _spiritCharacterPrefab);
    f("balloonPrefab", _balloonPrefab);
}

void EventCast::Wing::fields(Fields& f) {
    // Only the anchors are listed, since the slots are filled during play.
    f("forward", forwardAnchor);
    f("backward", backwardAnchor);
    f("spirit", spiritAnchor);
}

Ref<EventCharacter> EventCast::instantiateEventCharacter(EventCharacterType type, Side side,
                                                         const std::string& sprite) {
    Wing& slots = wing(side);
    const bool spirit = isSpirit(type);
    // A spirit needs its side's single slot, while a real character needs either of the two rows
    // to be free.
    const bool isFull = spirit ? static_cast<bool>(slots.spirit) : slots.front && slots.back;
    if (type == EventCharacterType::None || isFull) return nullptr;

    Ref<EventCharacter> character;
    if (spirit) {
        character = slots.spirit = _spiritCharacterPrefab.instantiate(_spiritRoot);
    } else {
        character = _realCharacterPrefab.instantiate(_realRoot);
        // The newcomer takes the front and whoever stood there moves back. This relies on an empty
        // front meaning an empty back, or the one behind would be lost from the slots; the callers
        // see to it by calling getEventCharacter first.
        slots.back = std::exchange(slots.front, character);
        // Two who come on together are both in place from the start.
        if (slots.enteredOnCurrentFrame) applyEventCharacterPosition(slots.back);
    }
    character->setup(type, sprite);
    // The x is looked up through the slot, so the slot has to be filled by now.
    applyEventCharacterPosition(character);

    // Mirroring makes those on the right act towards the left. Spirits face the viewer, and are not to look mirrored.
    if (side == Side::Right) mirror(character->transform());
    // setup leaves the player looking to the right and other real characters to the left. Turning
    // those over makes everyone real look to the right, so that the mirroring above points whoever
    // is on the right side at the middle.
    if (spirit ? side == Side::Right : type != EventCharacterType::Player) character->turnOver();
    return character;
}

void EventCast::applyEventCharacterPosition(const Ref<EventCharacter>& character) const {
    // Someone in no slot has no x and stays where they are.
    if (const std::optional<float> x = getEventCharacterPositionX(character)) setX(character->transform(), *x);
}

// `character` is a copy, so emptying the slots cannot clear it before the object is told to go.
void EventCast::exitEventCharacter(Ref<EventCharacter> character, bool skipAnimation) {
    if (!character) return;
    removeEventCharacter(character);
    if (skipAnimation) {
        character->object().destroy();
    } else {
        character->destroyAfterExit();
    }
}

void EventCast::removeEventCharacter(const Ref<EventCharacter>& character) {
    for (Wing& slots : _wings) {
        for (Ref<EventCharacter>* slot : {&slots.front, &slots.back, &slots.spirit}) {
            if (*slot == character) *slot = nullptr;
        }
    }
    // If the front one has left, the one behind takes its slot now and walks to the new place on
    // its next update.
    refreshEventCharacters();
}

void EventCast::refreshEventCharacters() {
    for (Wing& slots : _wings) {
        if (!slots.front) slots.front = std::exchange(slots.back, nullptr);
    }
}

void EventCast::fadeToWorld(bool isSpirit) {
    // Going on from the current colour lets one change of world break into the fade of another
    // without a jump.
    _spiritFadeScreen->play(/*reverse=*/!isSpirit, /*startWithCurrentColor=*/true);
    _isSpiritWorld = isSpirit;
}

void EventCast::setRealCharacterSpeed(float speed) {
    // Those who are leaving are out of their slots already, so a freeze does not hold up their
    // exit.
    for (const Ref<EventCharacter>& character : eventCharacters()) {
        if (!isSpirit(character->type())) character->setAnimatorSpeed(speed);
    }
}

}  // namespace vesper
