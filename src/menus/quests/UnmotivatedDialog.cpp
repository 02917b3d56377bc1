#include "menus/quests/UnmotivatedDialog.h"

#include "app/scenes/GameSceneManager.h"
#include "app/scenes/HomeSceneParam.h"
#include "assets/R.h"
#include "assets/locale/LocaleData.h"
#include "engine/widgets/Text.h"

namespace vesper {

void UnmotivatedDialog::fields(Fields& f) {
    AbstractCommonYesNoDialog::fields(f);
    f("summary", _summary);
    f("message", _message);
}

void UnmotivatedDialog::onStart() {
    AbstractCommonYesNoDialog::onStart();
    const auto texts = locale()[LocaleCategory::Information];
    title()->setText(texts.getTextOrEmpty("dialog/unmotivated/Title"));
    _summary->setText(texts.getTextOrEmpty("dialog/unmotivated/Summary"));
    _message->setText(texts.getTextOrEmpty("dialog/unmotivated/Message"));

    // The dialog stays while the scene fades.
    actionOnYes().add([] {
        GameSceneManager::instance()->addNextScene(R::Scene::Home, std::make_shared<HomeSceneParam>(true));
        return false;
    });
}

}  // namespace vesper
