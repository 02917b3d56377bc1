/*
 * Keeps a tie pointing at the character who speaks its line. On setup, on enabling and in late
 * updates, updatePosition looks the speaker up afresh in the current scene, shows or hides the
 * picture, and moves the tie. The character is not remembered between calls, so one who enters,
 * leaves or walks is picked up by the next update.
 */
#include "menus/story/StoryCellTie.h"

#include "app/util/WidgetExtensions.h"
#include "dungeon/DungeonScene.h"
#include "dungeon/events/EventCharacter.h"
#include "dungeon/events/EventStage.h"
#include "menus/story/StoryCell.h"

namespace vesper {

void StoryCellTie::setup(Ref<StoryCell> cell) {
    _cell = std::move(cell);
    updatePosition();
}

EventCharacterType StoryCellTie::speaker() const {
    return _cell ? _cell->speaker() : EventCharacterType::None;
}

void StoryCellTie::updatePosition() {
    const Ref<Character> character = findSpeaker();
    _picture->setActive(static_cast<bool>(character));
    if (character) applyTiePosition(character->storyRoot()->transform().position());
}

void StoryCellTie::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("picture", _picture);
}

void StoryCellTie::onEnable() {
    AbstractUIComponent::onEnable();
    updatePosition();
}

Ref<Character> StoryCellTie::findSpeaker() const {
    const EventCharacterType type = speaker();
    if (type == EventCharacterType::None) return nullptr;
    const Ref<IStoryScene> stage = scene().as<IStoryScene>();
    if (!stage || (stage->isSpiritWorld() && !EventCharacterTypeExtension::isSpirit(type))) return nullptr;
    if (const Ref<DungeonScene> dungeon = stage.as<DungeonScene>()) return dungeon->eventStage().cast().getActor(type);
    return stage->getEventCharacter(type);
}

// The world point is converted first, then x is clamped to the parent's rect and y set to 0. With
// the parent at x 100 and its rect from -50 to 50, 170 becomes 150.
void StoryCellTie::applyTiePosition(Vec2 worldPoint) {
    RectTransformExtension::setUIPointFromWorldPoint(object(), worldPoint);
    const Transform& track = *transform().parent();
    const float middle = track.anchoredPosition().x;
    const float x = std::min(transform().anchoredPosition().x, middle + track.rect().right());
    transform().setAnchoredPosition({std::max(x, middle + track.rect().left()), 0});
}

}  // namespace vesper
