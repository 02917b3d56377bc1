/*
 * Runs the start-up as one chain of routines: platform files, minimum resources, an optional
 * language choice, then bundles, common resources and game data, and last the switch to the title.
 * Waking first drops what an earlier pass left behind. Until `_isReadyForApp` is set, the base
 * class uses a scene manager only if one exists. The parameter decides whether the cache is
 * cleared or the language dialog is shown.
 */
#include "app/scenes/InitScene.h"

#include "app/App.h"
#include "app/Definitions.h"
#include "app/scenes/GameSceneManager.h"
#include "app/services/AndroidUtil.h"
#include "assets/loading/ResourceManager.h"
#include "assets/loading/ResourceUtil.h"
#include "assets/locale/I18N.h"
#include "assets/locale/LocalizedString.h"
#include "assets/sound/SoundManager.h"
#include "data/runtime/DataManager.h"
#include "data/save/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "ui/base/UIRoot.h"
#include "ui/dialogs/AbstractDialog.h"

namespace vesper {

namespace {

bool isSplashFinished() {
    return platform().device().isSplashFinished();
}

bool existsMainObb() {
    return App::existsObb(false);
}

// Ends on success and on timeout alike, so callers test the condition again afterwards.
Routine coWaitForObb(bool (*isDone)()) {
    // Unscaled time keeps the limit in real seconds whatever the time scale of the game.
    for (float elapsed = 0; !isDone(); elapsed += engine().clock().unscaledDelta()) {
        if (elapsed >= InitScene::obbTimeout) {
            logInfo("OBBタイムアウト");
            co_return;
        }
        co_yield nextFrame;
    }
}

}  // namespace

int InitScene::lastOsVersion() {
    return platform().preferences().getInt(Definitions::PrefsKey::lastOsVersion);
}

void InitScene::setLastOsVersion(int version) {
    platform().preferences().setInt(Definitions::PrefsKey::lastOsVersion, version);
    platform().preferences().save();
}

bool InitScene::modifyResolution() {
    const ScreenSize screen = platform().device().screenSize();
    // Both sides are scaled by one factor, which keeps the aspect ratio. If the maximum were 1280,
    // a screen of 1440 by 2560 would give 0.5 and become 720 by 1280; a height of 1280 or less
    // would be left alone.
    const float factor = static_cast<float>(Definitions::maxScreenHeight) / static_cast<float>(screen.height);
    if (factor >= 1) return false;

    const auto scaled = [factor](int pixels) { return roundTo<int>(factor * static_cast<float>(pixels)); };
    platform().device().setResolution({scaled(screen.width), scaled(screen.height)}, true,
                                      Definitions::targetFrameRate);
    return true;
}

void InitScene::clearCache() {
    try {
        logInfo("Deleted cache file: {0}", FileSystem::deleteCache(0));
    } catch (const std::exception& error) {
        // A failure is logged and goes no further, so the start-up continues with the old cache.
        logError("Failed to delete cache.\n{}", error.what());
    }
}

void InitScene::fields(Fields& f) {
    AbstractScene::fields(f);
    f("appInfo", _appInfo);
    f("logoRoot", _logoRoot);
    f("nowLoading", _nowLoading);
    f("languageChoiceDialog", _languageChoiceDialog);
}

void InitScene::onWake() {
    // Comes before the base call, which brings up `App`.
    AppInfo::setInfo(_appInfo);
    modifyResolution();
    DataManager::destroy();
    // The raw instances are asked for, so that a first start does not create managers merely to
    // empty them.
    if (const Ref<ResourceManager> resources = ResourceManager::rawInstance()) resources->clear();
    if (const Ref<SoundManager> sound = SoundManager::rawInstance()) sound->stopBGM();

    AbstractScene::onWake();
    _nowLoading->setActive(false);
    // Taps stay off until `coBlockInteraction` turns them on after the splash.
    setInteractable(false);
}

void InitScene::onStart() {
    AbstractScene::onStart();
    // A cold start has no scene before it to pass a parameter. The later steps read
    // `param()->type` without a test, so one is filled in here.
    if (!param()) setParam(std::make_shared<Param>(InitType::Default));
    if (param()->type != InitType::Default) _logoRoot->setActive(false);
}

void InitScene::onInitialized() {
    startRoutine(coProcess());
}

bool InitScene::onBack() {
    engine().requestQuit();
    // True removes the handler, so the quit is requested once.
    return true;
}

Routine InitScene::coProcess() {
    co_yield coPrepareApp();
    co_yield ResourceUtil::loadMinimum(true);
    co_yield coBlockInteraction();
    if (param()->type == InitType::ChooseLanguage) co_yield coChooseLanguage();
    co_yield coNext();
}

Routine InitScene::coPrepareApp() {
    co_yield coPrepareAndroid();
    R::restoreSoundConfig();
    co_yield nextFrame;
    // From here on `manager()` may create the scene manager.
    _isReadyForApp = true;
}

Routine InitScene::coPrepareAndroid() {
    if (!AppInfo::info().android().useExtensionFiles) co_return;
    co_yield coPrepareObb();
    if (App::isReadyForObb()) co_return;

    // The text comes from the system locale, as no locale data has been loaded at this point.
    AndroidUtil::showToast(SystemLocale::Android::failedToDownloadObb()[I18N::applicationLanguage()]);
    // Leaves the message a second on screen before the quit.
    co_yield WaitRealSeconds{1};
    engine().requestQuit();
    // A quit is only a request, and the start-up must not go on meanwhile.
    while (true) co_yield nextFrame;
}

Routine InitScene::coPrepareObb() {
    if (App::isReadyForObb()) co_return;
    // The waits below can take seconds, so the splash is allowed to finish and input is enabled
    // first.
    co_yield coBlockInteraction();

    if (!existsMainObb()) {
        if (App::downloadObb(false)) {
            logInfo("OBBダウンロード開始");
            co_yield nextFrame;
        }
        logInfo("OBBダウンロード待機");
        // This wait is for the main file to appear, the later one for the files to be ready. Each
        // has its own limit of 3 seconds, so together they take about 6 at most.
        co_yield coWaitForObb(existsMainObb);
        // Without the file the second wait would be in vain; `coPrepareAndroid` then finds the
        // files not ready and quits.
        if (!existsMainObb()) co_return;
        logInfo("OBBダウンロード完了");
    }
    logInfo("OBB準備待機");
    co_yield coWaitForObb(App::isReadyForObb);
    if (App::isReadyForObb()) logInfo("OBB準備完了");
}

Routine InitScene::coBlockInteraction() {
    co_yield WaitUntil{isSplashFinished};
    setInteractable(true);
}

Routine InitScene::coChooseLanguage() {
    // The reference turns null when the dialog is destroyed, and that ends the loop.
    const Ref<AbstractDialog> dialog = uiRoot()->createDialog(_languageChoiceDialog);
    while (dialog) co_yield nextFrame;
}

Routine InitScene::coNext() {
    _nowLoading->setActive(true);
    co_yield nextFrame;
    // The cache goes before the bundle manager is reset, so that nothing is loaded from files
    // about to be deleted.
    co_yield coClearCache();

    const Ref<ResourceManager> resources = ResourceManager::instance();
    resources->resetAssetBundleManager();
    while (!resources->isReadyAssetBundleManager()) co_yield nextFrame;
    co_yield ResourceUtil::loadCommon(true);
    co_yield DataManager::initializeLazily();

    co_yield WaitUntil{isSplashFinished};
    GameSceneManager::instance()->addNextScene(R::Scene::Title);
}

Routine InitScene::coClearCache() {
    if (param()->type != InitType::ClearCache) co_return;
    // Stored before the deletion, and so kept even if `clearCache` fails.
    setLastOsVersion(AndroidUtil::apiLevel());
    clearCache();
    co_yield nextFrame;
}

}  // namespace vesper
