#pragma once

#include "app/scenes/AbstractSceneParam.h"

namespace vesper {

class DungeonData;
class QuestData;

/// The quest that the dungeon scene is to begin. A saved run is resumed without one.
struct DungeonSceneParam final : AbstractSceneParam {
    explicit DungeonSceneParam(const DungeonData* dungeon = nullptr, const QuestData* quest = nullptr)
        : dungeon(dungeon), quest(quest) {}

    const DungeonData* dungeon;
    const QuestData* quest;
};

}  // namespace vesper
