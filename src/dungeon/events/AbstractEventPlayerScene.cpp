/*
 * Gives a character the current scene if that scene plays events, and null otherwise or without a
 * scene manager.
 */
#include "dungeon/events/AbstractEventPlayerScene.h"

#include "app/scenes/GameSceneManager.h"
#include "ui/actors/Character.h"

namespace vesper {

Ref<AbstractEventPlayerScene> Character::scene() const {
    const Ref<GameSceneManager> manager = GameSceneManager::instance();
    return manager ? manager->currentScene().as<AbstractEventPlayerScene>() : nullptr;
}

}  // namespace vesper
