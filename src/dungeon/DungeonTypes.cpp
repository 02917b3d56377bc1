/*
 * Registers the dungeon's components, and the skip handler under a string name that does not
 * follow when the method is renamed.
 */
#include "GameTypes.h"
#include "dungeon/DungeonScene.h"
#include "dungeon/stage/DungeonCamera.h"
#include "dungeon/stage/DungeonUIRoot.h"
#include "dungeon/stage/QuestRoundCutIn.h"
#include "dungeon/stage/SpaceTimeTearing.h"
#include "engine/scene/TypeRegistry.h"

namespace vesper {

void registerDungeonTypes(TypeRegistry& types) {
    types.components<DungeonScene, DungeonCamera, DungeonUIRoot, QuestRoundCutIn, SpaceTimeTearing>();
    types.handler("onClickSkip", &DungeonScene::onClickSkip);
}

}  // namespace vesper
