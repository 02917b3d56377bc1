#pragma once

#include "app/SingletonComponent.h"
#include "app/scenes/AbstractSceneParam.h"

#include <optional>
#include <string>

namespace vesper {

class AbstractScene;
class Overlay;

/// Replaces one scene by the next behind a fade, and hands over its parameter. A second, gray overlay blocks input
/// while `interactable` is off. Scenes are named by address; see `R::Scene`.
class GameSceneManager final : public SingletonComponent<GameSceneManager> {
public:
    /// Null between two scenes.
    Ref<AbstractScene> currentScene() const { return _currentScene; }
    static bool isCurrentScene(const std::string& name);

    /// A later request replaces a pending one, and one for the active scene is ignored. With `skipFade` the scene
    /// changes when the next frame begins.
    void addNextScene(const std::string& name, SceneParamPtr param = nullptr, bool skipFade = false);
    /// The scene that is loaded once the screen is covered.
    const std::optional<std::string>& nextName() const { return _nextName; }
    bool hasNextScene() const { return _nextName.has_value(); }
    bool isInSceneTransition() const;
    bool isPlayingOverlay() const;
    /// Also true in the one frame between the initialisation of a scene and its uncovering, which is no transition.
    bool isCovered() const;

    bool interactable() const { return _interactable; }
    /// Input stays blocked until the gray overlay has faded out again.
    void setInteractable(bool interactable);
    /// Fades the gray overlay to a colour; a duration of 0 means its own.
    void fade(Color color, float duration = 0);

    void notifyAwakeScene(Ref<AbstractScene> scene, const std::function<void(SceneParamPtr)>& onReceiveParam);
    void notifyInitializedScene();

    // A scene that cannot be loaded means a damaged install, and ends the game with an error.

    void loadLevel(const std::string& name);
    void loadLevelAsync(const std::string& name);

private:
    void onWake() override;
    void onUpdate() override;
    void onLateUpdate() override;

    Ref<Overlay> _overlay;
    Ref<Overlay> _transitionOverlay;
    Ref<AbstractScene> _currentScene;
    SceneParamPtr _nextParam;
    std::optional<std::string> _nextName;
    bool _interactable = true;
    bool _isWaitingForInit = false;
    bool _isAboutToUncover = false;
};

}  // namespace vesper
