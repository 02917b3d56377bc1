#pragma once

#include "app/AbstractBehaviour.h"
#include "app/scenes/AbstractSceneParam.h"
#include "app/scenes/IUIBuilder.h"

#include <vector>

namespace vesper {

class AbstractUIRoot;
class Camera;
class Canvas;
class CanvasGroup;
class GameSceneManager;

/// The component at the root of every scene. It wakes with its parameter, its UI and its back-key handler; a frame
/// after it starts it runs `initialize`; and only then is the screen uncovered and input taken.
/// Overrides of the hooks call the base first.
class AbstractScene : public AbstractBehaviour, public IUIBuilder {
public:
    Ref<Camera> mainCamera() const { return _mainCamera; }
    void setMainCamera(Ref<Camera> camera) { _mainCamera = std::move(camera); }
    /// It also finds what the pointer hits.
    Ref<Canvas> canvas() const { return _canvas; }
    Ref<AbstractUIRoot> uiRoot() const { return _uiRoot; }
    void setUiRoot(Ref<AbstractUIRoot> root) { _uiRoot = std::move(root); }

    /// Null when the switch passed none.
    const SceneParamPtr& param() const { return _param; }
    void setParam(SceneParamPtr param) { _param = std::move(param); }

    bool isInitialized() const { return _isInitialized; }
    bool isInSceneTransition() const;

    /// Off, taps pass the whole scene by.
    bool interactable() const;
    void setInteractable(bool interactable);
    /// Whether the scene is ready for the player, and nothing blocks input.
    virtual bool checkInteractable();

    /// While false, the scene does not bring the scene switcher into being.
    virtual bool isReadyForApp() const { return true; }
    /// May be null before `isReadyForApp`.
    Ref<GameSceneManager> manager() const;
    /// These call the function only when there is a manager.
    void processManager(const std::function<void(GameSceneManager&)>& action) const;
    template <class T>
    T processManager(const std::type_identity_t<std::function<T(GameSceneManager&)>>& func, T defaultValue) const {
        if (func) processManager([&](GameSceneManager& switcher) { defaultValue = func(switcher); });
        return defaultValue;
    }

    void buildUI() override;
    void demolishUI() override;

    void fields(Fields& f) override;

protected:
    void onWake() override;
    void onStart() override;
    void onDestroy() override;

    virtual std::vector<IUIBuildParam*> buildParams() { return {}; }
    virtual void onReceiveParam(SceneParamPtr param) { setParam(std::move(param)); }
    virtual Routine initialize() { return {}; }
    virtual void onInitialized() {}
    /// True removes the scene's handler.
    virtual bool onBack() { return false; }

private:
    Routine coInitialize();

    Ref<Camera> _mainCamera;
    Ref<Canvas> _canvas;
    Ref<AbstractUIRoot> _uiRoot;
    Ref<CanvasGroup> _canvasGroup;
    SceneParamPtr _param;
    bool _isInitialized = false;
};

/// Gives a scene its parameter record by its own type.
template <class Param, class Base = AbstractScene>
class AbstractSceneOf : public Base {
public:
    /// Null when the switch passed none, or a record of another type.
    std::shared_ptr<Param> param() const { return std::dynamic_pointer_cast<Param>(Base::param()); }
};

}  // namespace vesper
