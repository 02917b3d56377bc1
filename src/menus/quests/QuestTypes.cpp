#include "menus/quests/QuestTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "menus/missions/MissionDetailScrollView.h"
#include "menus/quests/PauseDialog.h"
#include "menus/quests/QuestResultDialog.h"

namespace vesper {

void registerQuestMenuTypes(TypeRegistry& types) {
    types.components<MissionIcon, MissionDetailCell, MissionDetailScrollView, QuestResultDialog, PauseDialog>();
    types.handler("onClickGiveUp", &PauseDialog::onClickGiveUp);
}

}  // namespace vesper
