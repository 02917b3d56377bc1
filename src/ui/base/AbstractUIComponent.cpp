/*
 * Finds a component's scene, first among its parents and then through the scene switcher, and
 * reaches the UI root and input check through it. sceneUiRoot and checkInteractable need that
 * scene to exist.
 */
#include "ui/base/AbstractUIComponent.h"

#include "app/scenes/AbstractScene.h"
#include "app/scenes/GameSceneManager.h"
#include "assets/locale/LocaleData.h"
#include "assets/locale/LocaleReferenceData.h"

namespace vesper {

Ref<AbstractScene> AbstractUIComponent::scene() const {
    // The parts of a scene wake before it has told the switcher of itself.
    if (Ref<AbstractScene> own = object().getInParent<AbstractScene>()) return own;
    const Ref<GameSceneManager> switcher = GameSceneManager::rawInstance();
    return switcher ? switcher->currentScene() : nullptr;
}

Ref<AbstractUIRoot> AbstractUIComponent::sceneUiRoot() const {
    return scene()->uiRoot();
}

const LocaleData& AbstractUIComponent::locale() {
    return LocaleData::current();
}

const LocaleReferenceData& AbstractUIComponent::localeRef() {
    return LocaleReferenceData::current();
}

bool AbstractUIComponent::checkInteractable() {
    return scene()->checkInteractable();
}

bool AbstractUIComponent::openDialog(const std::function<Ref<Component>()>& createDialog) {
    if (isOpeningDialog() || !createDialog) return false;
    // isOpeningDialog reads this reference, so a null result leaves the component free to try
    // again.
    _openedDialog = createDialog();
    return static_cast<bool>(_openedDialog);
}

}  // namespace vesper
