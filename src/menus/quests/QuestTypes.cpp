/*
 * Makes the dialogs, scroll views, cells and map symbols around a quest known to a TypeRegistry
 * and gives it their click handlers by name. Registration goes in groups, and in each group the
 * components come before the handlers of their classes.
 */
#include "menus/quests/QuestTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "menus/map/WorldMapScene.h"
#include "menus/map/WorldMapSymbols.h"
#include "menus/missions/MissionDetailScrollView.h"
#include "menus/quests/PauseDialog.h"
#include "menus/quests/QuestBattleDetailDialog.h"
#include "menus/quests/QuestDepartureDialog.h"
#include "menus/quests/QuestResultDialog.h"
#include "menus/quests/QuestSelectionDialog.h"
#include "menus/quests/UnmotivatedDialog.h"

namespace vesper {

void registerQuestMenuTypes(TypeRegistry& types) {
    types.components<WorldMapScene, WorldMapDungeonSymbol, WorldMapHomeSymbol, WorldMapLink>();
    // The two map symbols share the name onClick, so only the class of the method pointer tells
    // these entries apart.
    types.handler("onClick", &WorldMapDungeonSymbol::onClick);
    types.handler("onClick", &WorldMapHomeSymbol::onClick);

    types.components<QuestSelectionDialog, QuestSelectionScrollView, QuestSelectionCell, QuestDepartureDialog,
                     QuestBattleDetailDialog, QuestBattleDetailScrollView, QuestBattleDetailCell, UnmotivatedDialog>();
    types.handler("onClickDeparture", &QuestDepartureDialog::onClickDeparture);
    types.handler("onClickBattleDetail", &QuestDepartureDialog::onClickBattleDetail);
    types.handler("onClickSkipEvent", &QuestDepartureDialog::onClickSkipEvent);

    types.components<MissionIcon, MissionDetailCell, MissionDetailScrollView, QuestResultDialog, PauseDialog>();
    types.handler("onClickGiveUp", &PauseDialog::onClickGiveUp);
}

}  // namespace vesper
