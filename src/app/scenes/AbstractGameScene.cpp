#include "app/scenes/AbstractGameScene.h"

#include "app/Definitions.h"
#include "app/scenes/GameSceneManager.h"
#include "app/services/AndroidUtil.h"
#include "assets/loading/ResourceUtil.h"
#include "assets/locale/I18N.h"
#include "assets/locale/LocaleData.h"
#include "assets/locale/LocaleReferenceData.h"
#include "assets/locale/LocalizedString.h"

namespace vesper {

const LocaleData& AbstractGameScene::locale() {
    return LocaleData::current();
}

const LocaleReferenceData& AbstractGameScene::localeRef() {
    return LocaleReferenceData::current();
}

void AbstractGameScene::showInvalidOperationNotice() {
    AndroidUtil::showToast(SystemLocale::Android::invalidOperation()[I18N::applicationLanguage()]);
}

// WIRE(app): the start routing needs DataManager
bool AbstractGameScene::processOnStartGame(bool) {
    return false;
}
bool AbstractGameScene::restartQuest(bool) {
    return false;
}
bool AbstractGameScene::startOpening(bool) {
    return false;
}

void AbstractGameScene::fields(Fields& f) {
    AbstractScene::fields(f);
    f("useLazyLoading", _useLazyLoading);
}

void AbstractGameScene::onWake() {
    AbstractScene::onWake();
    engine().clock().setTargetFrameRate(Definitions::targetFrameRate);
    R::unloadTemporaryResources();
    std::ignore = ResourceUtil::loadMinimum(false);
    if (!_useLazyLoading) std::ignore = ResourceUtil::loadCommon(false);
}

Routine AbstractGameScene::initialize() {
    R::restoreSoundConfig();
    co_yield ResourceUtil::loadCommon(true);
    // WIRE(app): co_yield DataManager::initializeLazily();
}

bool AbstractGameScene::onBack() {
    showInvalidOperationNotice();
    return false;
}

}  // namespace vesper
