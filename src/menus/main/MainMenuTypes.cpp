/*
 * Registers the menu bar and the header strip, and binds handler names for taps outside the menu
 * and on the two ticket-or-video buttons.
 */
#include "menus/main/MainMenuTypes.h"

#include "menus/common/AbstractTicketOrVideoDialog.h"
#include "menus/main/HeaderStatus.h"
#include "menus/main/MainMenu.h"

namespace vesper {

void registerMainMenuTypes(TypeRegistry& types) {
    types.components<MainMenu, HeaderStatus>();
    types.handler("onClickOutsideMenu", &MainMenu::onClick);
    types.handler("onClickUseTicket", &AbstractTicketOrVideoDialog::onClickUseTicket);
    types.handler("onClickVideoAds", &AbstractTicketOrVideoDialog::onClickVideoAds);
}

}  // namespace vesper
