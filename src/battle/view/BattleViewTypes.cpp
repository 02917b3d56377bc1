/*
 * Tells the type registry which battle view components exist and which of their methods can be
 * called as handlers by name. A component or handler added to these views needs its entry here to
 * be known to the registry.
 */
#include "GameTypes.h"
#include "battle/view/ActionTimeline.h"
#include "battle/view/BattleActionResultEffect.h"
#include "battle/view/BattleCharacterFace.h"
#include "battle/view/BattleCommandView.h"
#include "battle/view/MagicController.h"
#include "battle/view/MagicPowerGauge.h"
#include "battle/view/NumberEffects.h"
#include "battle/view/StatusEffectIcon.h"
#include "battle/view/StatusPanels.h"
#include "battle/view/TensionGauge.h"
#include "battle/view/UnionButton.h"
#include "battle/view/UnionCutIn.h"

namespace vesper {

void registerBattleViewTypes(TypeRegistry& types) {
    types.components<BattleCommandView, MagicController, TensionGauge, BattleCharacterFace, UnionButton, UnionCutIn,
                     ActionTimeline>();
    types.components<PlayerStatus, EnemyStatus, MagicPowerGauge, StatusEffectIcon, ElementIcon>();
    types.components<BattleActionResultEffect, SimpleNumberEffect, DamageNumberEffect, NumberMoveEffect,
                     NumberBlownEffect>();
    // onClickUnion is not listed, because BattleCommandView subscribes to its union button in
    // onWake.
    types.handler("onClickRun", &BattleCommandView::onClickRun);
    types.handler("onClickCoolDown", &BattleCommandView::onClickCoolDown);
    types.handler("onClickPause", &BattleCommandView::onClickPause);
    // The same name serves two classes; the member pointer tells them apart.
    types.handler("onClick", &MagicController::onClick);
    types.handler("onClick", &UnionButton::onClick);
}

}  // namespace vesper
