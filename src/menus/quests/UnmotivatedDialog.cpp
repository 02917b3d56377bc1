/*
 * Fills in the summary of a yes/no dialog when it starts and makes its yes button queue the home
 * scene.
 */
#include "menus/quests/UnmotivatedDialog.h"

#include "app/scenes/GameSceneManager.h"
#include "app/scenes/HomeSceneParam.h"
#include "assets/R.h"
#include "assets/locale/LocaleData.h"
#include "engine/widgets/Text.h"

namespace vesper {

void UnmotivatedDialog::fields(Fields& f) {
    WithPrefixedTexts::fields(f);
    f("summary", _summary);
}

void UnmotivatedDialog::onStart() {
    WithPrefixedTexts::onStart();
    _summary->setText(prefixedText("/Summary"));

    // The dialog stays while the scene fades.
    actionOnYes().add([] {
        // The handler captures nothing, so it does not depend on the dialog's lifetime.
        GameSceneManager::instance()->addNextScene(R::Scene::Home, std::make_shared<HomeSceneParam>(true));
        return false;
    });
}

}  // namespace vesper
