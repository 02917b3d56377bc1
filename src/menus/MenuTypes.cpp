/*
 * Registers the menus' component types and click handlers, passing the registry on to each menu
 * group's own function and adding two options dialogs directly.
 */
#include "GameTypes.h"
#include "menus/home/HomeTypes.h"
#include "menus/main/MainMenuTypes.h"
#include "menus/options/LanguageChoiceDialog.h"
#include "menus/options/TosDialog.h"
#include "menus/party/PartyTypes.h"
#include "menus/quests/QuestTypes.h"
#include "menus/status/StatusTypes.h"

namespace vesper {

void registerMenuTypes(TypeRegistry& types) {
    registerMainMenuTypes(types);
    registerHomeTypes(types);
    types.components<LanguageChoiceDialog, LanguageChoiceScrollView, LanguageChoiceCell>();
    types.components<TosDialog>();
    // The string is separate from the method's name, so renaming the method does not rename the
    // handler.
    types.handler("onClickTosButton", &TosDialog::onClickTosButton);
    types.handler("onClickPrivacyPolicy", &TosDialog::onClickPrivacyPolicy);
    registerQuestMenuTypes(types);
    registerStatusMenuTypes(types);
    registerPartyTypes(types);
}

}  // namespace vesper
