/*
 * Offers the player three ways on from the title: into the game, or back to the start-up scene to
 * clear the cache or choose a language. Each tap passes through `acceptAction`, which refuses it
 * while the scene is not ready or a dialog is open. The controls are off from waking until
 * initialisation has finished. Starting the game tries a resumed or opening quest first, then the
 * terms for new data, then home.
 */
#include "app/scenes/TitleScene.h"

#include "app/scenes/GameSceneManager.h"
#include "assets/R.h"
#include "assets/locale/I18N.h"
#include "assets/sound/BGMType.h"
#include "data/runtime/DataManager.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "news/InfoManager.h"
#include "ui/base/FrameExclusion.h"
#include "ui/base/UIRoot.h"
#include "ui/dialogs/CommonDialogs.h"

namespace vesper {

void TitleScene::onTapStart() {
    if (acceptAction()) startGame();
}

void TitleScene::onClickClearCache() {
    if (acceptAction()) restart(InitScene::InitType::ClearCache);
}

void TitleScene::onClickLanguages() {
    if (acceptAction()) restart(InitScene::InitType::ChooseLanguage);
}

bool TitleScene::checkInteractable() {
    return AbstractGameScene::checkInteractable() && !uiRoot()->hasDialogs();
}

void TitleScene::fields(Fields& f) {
    AbstractGameScene::fields(f);
    f("versionText", _versionText);
    f("tapToStart", _tapToStart);
    f("informationButtonRoot", _informationButtonRoot);
    f("informationButtonPrefab", _informationButtonPrefab);
    f("cacheButton", _cacheButton);
    f("languagesButton", _languagesButton);
}

void TitleScene::onWake() {
    AbstractGameScene::onWake();
    if (_informationButtonPrefab) _informationButtonPrefab->instantiate(_informationButtonRoot);
    setControlsEnabled(false);
    // With a single language there is nothing to choose.
    if (I18N::languages.size() <= 1) _languagesButton->setActive(false);
    // Appends to the text already set in the scene, which serves as a prefix.
    _versionText->setText(_versionText->text() + AppInfo::info().version());
}

void TitleScene::onStart() {
    AbstractGameScene::onStart();
    DataManager::initializeAds();
    InfoManager::getInstance();
    R::playBGM(BGMType::MainTheme);
}

void TitleScene::onInitialized() {
    setControlsEnabled(true);
}

bool TitleScene::onBack() {
    engine().requestQuit();
    return true;
}

bool TitleScene::acceptAction() {
    // Tested before the sound, so a refused tap is silent.
    if (!FrameExclusion::getSharedLock() || !checkInteractable()) return false;
    R::playSE(R::SE::Common_Decide);
    return true;
}

void TitleScene::setControlsEnabled(bool enabled) {
    uiRoot()->canvasGroup()->setBlocksRaycasts(enabled);
    _tapToStart->setActive(enabled);
}

void TitleScene::startGame() {
    // True means that another scene has been requested, and a request for home would replace it.
    if (processOnStartGame(false)) return;
    // New data does not lead home: the opening starts from the dialog's yes, and without it the
    // player stays on the title.
    if (playData().isNewData()) return askForTerms();

    manager()->addNextScene(R::Scene::Home);
    playData().resetStartTime();
}

void TitleScene::askForTerms() {
    uiRoot()->createDialog<AbstractCommonYesNoDialog>(R::Dialog::TosDialog)->actionOnYes().add([] {
        startOpening(false);
        return true;
    });
}

void TitleScene::restart(InitScene::InitType type) {
    // The type travels as the scene parameter, and `InitScene` reads it to pick its extra step.
    manager()->addNextScene(R::Scene::Init, std::make_shared<InitScene::Param>(type));
}

}  // namespace vesper
