#pragma once

#include "app/scenes/AbstractGameScene.h"
#include "app/scenes/InitScene.h"

namespace vesper {

class Text;

/// The title: a tap starts the game, and two buttons lead back through the start-up scene to clear the cache or to
/// change the language. It also starts the services that run from here on: ads and news.
class TitleScene final : public AbstractGameScene {
public:
    void onTapStart();
    void onClickClearCache();
    void onClickLanguages();

    /// Also false while a dialog is open.
    bool checkInteractable() override;

    void fields(Fields& f) override;

private:
    void onWake() override;
    void onStart() override;
    void onInitialized() override;
    bool onBack() override;

    /// Takes this frame's one action, with its sound, if the title is ready for it.
    bool acceptAction();
    void setControlsEnabled(bool enabled);
    void startGame();
    void askForTerms();
    void restart(InitScene::InitType type);

    Ref<Text> _versionText;
    Ref<Object> _tapToStart;
    Ref<Object> _informationButtonRoot;
    AssetPtr<Template> _informationButtonPrefab;
    Ref<Object> _cacheButton;
    Ref<Object> _languagesButton;
};

}  // namespace vesper
