/*
 * Changes scenes in steps spread over several frames. A request stores the name and the parameter
 * and starts the covering fade; `onUpdate` loads the scene when that fade has ended; the new scene
 * collects its parameter on waking and reports when it is initialised, which starts the uncovering
 * fade. The flags for these steps overlap, so that the whole passage counts as one transition. The
 * gray overlay is separate and follows `_interactable`.
 */
#include "app/scenes/GameSceneManager.h"

#include "app/Definitions.h"
#include "app/scenes/AbstractScene.h"
#include "assets/R.h"
#include "assets/UnitedPath.h"
#include "assets/loading/AssetBundleManager.h"
#include "assets/loading/ResourceManager.h"
#include "assets/locale/FontManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "ui/effects/Overlay.h"

namespace vesper {

namespace {

using AssetBundles::AssetBundleManager;

void failToLoad(const std::string& name) {
    ResourceManager::failAsDamaged("the scene " + name);
}

bool loadBuiltInScene(const std::string& name) {
    const AssetPtr<SceneTemplate> scene = engine().get<Storage>().builtIn().load<SceneTemplate>(name);
    if (scene) engine().world().loadScene(scene);
    return scene != nullptr;
}

// The name is taken by value, because the routine still needs it after the call that started it
// has returned.
Routine coLoadFromBundle(std::string name) {
    const UnitedPath address = UnitedPath::from(name);
    const auto operation = AssetBundleManager::LoadLevelAsync(*address.group(), address.path(), false);
    co_yield operation;
    if (!operation->error().empty()) failToLoad(name);
}

}  // namespace

bool GameSceneManager::isCurrentScene(const std::string& name) {
    // Compares the path alone; the group of the address plays no part.
    return engine().world().sceneName() == UnitedPath::from(name).path();
}

void GameSceneManager::addNextScene(const std::string& name, SceneParamPtr param, bool skipFade) {
    if (isCurrentScene(name)) return;

    // Replaced together with the name, even by null, so a later request does not inherit the
    // parameter of an earlier one.
    _nextParam = std::move(param);
    if (skipFade) return loadLevel(name);
    _nextName = name;
    _transitionOverlay->screen()->play(false, true);
}

bool GameSceneManager::isInSceneTransition() const {
    // These cover the steps in turn: a name waiting for the covering fade, a loaded scene that is
    // not yet initialised, the gap before uncovering, and the fades themselves.
    return _nextName || _isWaitingForInit || _isAboutToUncover || _transitionOverlay->screen()->isPlaying();
}

bool GameSceneManager::isPlayingOverlay() const {
    return _transitionOverlay->screen()->isPlaying() || _overlay->screen()->isPlaying();
}

bool GameSceneManager::isCovered() const {
    return _transitionOverlay->screen()->currentColor().a > 0;
}

void GameSceneManager::setInteractable(bool interactable) {
    _interactable = interactable;
    // Blocking takes effect at once, while the release is left to `onLateUpdate`, after the fade.
    if (!interactable) _overlay->setBlocksRaycasts(true);
    _overlay->screen()->play(interactable, true);
}

void GameSceneManager::fade(Color color, float duration) {
    _overlay->screen()->play(color, duration);
}

void GameSceneManager::notifyAwakeScene(Ref<AbstractScene> scene,
                                        const std::function<void(SceneParamPtr)>& onReceiveParam) {
    if (!scene) return;
    if (!_currentScene) _currentScene = std::move(scene);
    // Taken out of the field, so that a parameter is delivered once and a second scene that wakes
    // gets null.
    SceneParamPtr param = std::exchange(_nextParam, nullptr);
    if (onReceiveParam) onReceiveParam(std::move(param));
}

void GameSceneManager::notifyInitializedScene() {
    // A scene loaded with `skipFade` has not set the flag, and there is no cover to lift.
    if (!std::exchange(_isWaitingForInit, false)) return;
    _isAboutToUncover = true;
    // The reference is tested because the manager may be gone when the action runs.
    delayedAction([self = Ref(this)] {
        if (!self) return;
        self->_isAboutToUncover = false;
        // The new scene may already have asked for another, whose covering fade must not be undone.
        if (!self->_nextName && !self->_isWaitingForInit) self->_transitionOverlay->screen()->play(true, true);
    });
}

void GameSceneManager::loadLevel(const std::string& name) {
    const UnitedPath address = UnitedPath::from(name);
    const bool found = address.group() ? AssetBundleManager::LoadLevel(*address.group(), address.path(), false)
                                       : loadBuiltInScene(name);
    if (!found) failToLoad(name);
}

void GameSceneManager::loadLevelAsync(const std::string& name) {
    if (UnitedPath::from(name).group()) {
        // A bundled scene loads over several frames; a built-in one is loaded within the call.
        startRoutine(coLoadFromBundle(name));
    } else {
        loadLevel(name);
    }
}

void GameSceneManager::onWake() {
    SingletonComponent::onWake();
    if (Definitions::forceDisableVSync) platform().device().setVSync(false);
    _overlay = R::instantiate<Overlay>(R::Prefab::GrayOverlay, &object());
    _transitionOverlay = R::instantiate<Overlay>(R::Prefab::Overlay, &object());
    if (!_overlay || !_transitionOverlay) ResourceManager::failAsDamaged("the overlays");
}

// After the fades have stepped, so that taps get through in the very frame that a scene says it takes them.
void GameSceneManager::onLateUpdate() {
    // Set anew in each frame from the state, so no step of a transition has to switch the block on
    // or off itself.
    _transitionOverlay->setBlocksRaycasts(isInSceneTransition());
    if (_interactable && !_overlay->screen()->isPlaying()) _overlay->setBlocksRaycasts(false);
}

void GameSceneManager::onUpdate() {
    if (_nextName && !_transitionOverlay->screen()->isPlaying()) {
        // Set before the name is emptied below, so that `isInSceneTransition` has no gap, and
        // before loading, so that the new scene's report finds it.
        _isWaitingForInit = true;
        FontManager::prepareStoryFont();
        loadLevelAsync(*std::exchange(_nextName, std::nullopt));
    }
}

}  // namespace vesper
