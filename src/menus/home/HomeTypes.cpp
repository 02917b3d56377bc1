/*
 * Registers the components of the home and of the stand-alone dialogs with the type registry, and
 * binds names to the click methods of some of them.
 */
#include "menus/home/HomeTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "menus/debug/DebugMenuDialog.h"
#include "menus/home/BedDialog.h"
#include "menus/home/HomeScene.h"
#include "menus/options/OptionDialog.h"
#include "menus/review/ReviewInducementDialog.h"

namespace vesper {

void registerHomeTypes(TypeRegistry& types) {
    types.components<HomeScene, BedDialog>();
    // The name is a plain string that the compiler can't check against the method, so renaming the
    // method does not rename the handler.
    types.handler("onClickWorldMap", &HomeScene::onClickWorldMap);
    types.handler("onClickBed", &HomeScene::onClickBed);
    types.handler("onClickFortune", &HomeScene::onClickFortune);
    types.handler("onClickAvatar", &HomeScene::onClickAvatar);

    types.components<ReviewInducementDialog, InquiryDialog, OptionDialog>();
    types.handler("onClickInquiryButton", &ReviewInducementDialog::onClickInquiryButton);
    types.handler("onClickCopy", &InquiryDialog::onClickCopy);

    types.components<DebugMenuDialog, DebugMenuItemScrollView, DebugMenuItemCell>();
    types.handler("onClickBack", &DebugMenuDialog::onClickBack);
}

}  // namespace vesper
