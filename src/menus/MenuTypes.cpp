#include "GameTypes.h"
#include "menus/options/LanguageChoiceDialog.h"
#include "menus/options/TosDialog.h"
#include "menus/quests/QuestTypes.h"

namespace vesper {

void registerMenuTypes(TypeRegistry& types) {
    types.components<LanguageChoiceDialog, LanguageChoiceScrollView, LanguageChoiceCell>();
    types.components<TosDialog>();
    types.handler("onClickTosButton", &TosDialog::onClickTosButton);
    types.handler("onClickPrivacyPolicy", &TosDialog::onClickPrivacyPolicy);
    registerQuestMenuTypes(types);
}

}  // namespace vesper
