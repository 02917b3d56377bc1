/*
 * Carries a scene from waking to its first input. On waking it collects the parameter held by the
 * scene manager, builds its UI and registers for the back key; once started, a routine runs
 * `initialize` and reports back to the manager. Questions to the manager go through
 * `processManager`, which falls back on a default while there is none.
 */
#include "app/scenes/AbstractScene.h"

#include "app/App.h"
#include "app/scenes/GameSceneManager.h"
#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/base/UIRoot.h"

namespace vesper {

bool AbstractScene::isInSceneTransition() const {
    return processManager(&GameSceneManager::isInSceneTransition, false);
}

bool AbstractScene::interactable() const {
    return _canvasGroup->blocksRaycasts();
}

void AbstractScene::setInteractable(bool interactable) {
    _canvasGroup->setBlocksRaycasts(interactable);
}

bool AbstractScene::checkInteractable() {
    if (!_isInitialized || isInSceneTransition() || !interactable()) return false;
    // With no manager nothing blocks input, so the default is true.
    return processManager(&GameSceneManager::interactable, true);
}

Ref<GameSceneManager> AbstractScene::manager() const {
    return isReadyForApp() ? GameSceneManager::instance() : GameSceneManager::rawInstance();
}

void AbstractScene::processManager(const std::function<void(GameSceneManager&)>& action) const {
    const Ref<GameSceneManager> switcher = manager();
    if (switcher && action) action(*switcher);
}

void AbstractScene::buildUI() {
    for (IUIBuildParam* part : buildParams()) part->buildComponent();
}

void AbstractScene::demolishUI() {
    for (IUIBuildParam* part : buildParams()) part->demolish();
}

void AbstractScene::fields(Fields& f) {
    AbstractBehaviour::fields(f);
    f("mainCamera", _mainCamera);
    f("canvas", _canvas);
    f("uiRoot", _uiRoot);
}

void AbstractScene::onWake() {
    App::getInstance();
    if (const Ref<GameSceneManager> switcher = manager()) {
        // The parameter arrives within this call, so it is in place before `buildUI` runs.
        switcher->notifyAwakeScene(this, [this](SceneParamPtr param) { onReceiveParam(std::move(param)); });
    }
    _canvasGroup = object().getOrAdd<CanvasGroup>();
    buildUI();
    App::addBackKeyAction({this, &AbstractScene::onBack});
}

void AbstractScene::onStart() {
    startRoutine(coInitialize());
}

void AbstractScene::onDestroy() {
    // Names the same object and method as `onWake`, so that the handler does not outlive its
    // scene.
    App::removeBackKeyAction({this, &AbstractScene::onBack});
}

Routine AbstractScene::coInitialize() {
    // An override of `onStart` goes on after the base has started this routine, and the wait lets
    // it finish before `initialize`.
    co_yield nextFrame;
    co_yield initialize();
    // Set before the hook, which may already ask `checkInteractable`. The manager is told last, so
    // the hook's changes are made before uncovering begins.
    _isInitialized = true;
    onInitialized();
    processManager(&GameSceneManager::notifyInitializedScene);
}

}  // namespace vesper
