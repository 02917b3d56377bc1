/*
 * Makes the status dialogs and the medal list known to a TypeRegistry and names click handlers for
 * them.
 */
#include "menus/status/StatusTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "menus/status/MagicStatusDialog.h"
#include "menus/status/MedalDescriptionDialog.h"
#include "menus/status/MedalListScrollView.h"
#include "menus/status/MyStatusDialog.h"

namespace vesper {

void registerStatusMenuTypes(TypeRegistry& types) {
    types.components<MyStatusDialog, MagicStatusDialog, MedalDescriptionDialog, MedalListScrollView, MedalListCell>();
    // Two dialogs share the name onClickZoom; the class of the method pointer tells them apart.
    types.handler("onClickZoom", &MyStatusDialog::onClickZoom);
    types.handler("onClickZoom", &MagicStatusDialog::onClickZoom);
    types.handler("onClickConditionList", &MagicStatusDialog::onClickConditionList);
}

}  // namespace vesper
