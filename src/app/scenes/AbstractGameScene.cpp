/*
 * Gives game scenes their common set-up and decides where a started game goes next. Waking sets
 * the frame rate and begins loading, and `initialize` then waits for the common resources before
 * the data. `processOnStartGame` tries an unfinished run, then the opening quest, then the world
 * map, and returns true once it has asked `GameSceneManager` for a scene.
 */
#include "app/scenes/AbstractGameScene.h"

#include "app/Definitions.h"
#include "app/scenes/DungeonSceneParam.h"
#include "app/scenes/GameSceneManager.h"
#include "app/services/AndroidUtil.h"
#include "assets/loading/ResourceUtil.h"
#include "assets/locale/I18N.h"
#include "assets/locale/LocaleData.h"
#include "assets/locale/LocaleReferenceData.h"
#include "assets/locale/LocalizedString.h"
#include "data/runtime/DataManager.h"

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

bool AbstractGameScene::processOnStartGame(bool skipFade) {
    // Comes first, so a run in progress takes precedence over the opening and the tutorial.
    if (restartQuest(skipFade)) return true;

    const QuestData* opening = dataManager().openingQuest();
    // While the opening is not completed the choice ends here: on the title scene the answer is
    // false, and the world map is not considered.
    if (opening && !playData().questCompletions().isCompleted(opening->key())) {
        // The title asks for the terms of service first.
        return !GameSceneManager::isCurrentScene(R::Scene::Title) && startOpening(skipFade);
    }
    if (GameSceneManager::isCurrentScene(R::Scene::Home) || playData().tutorial().finished) return false;
    GameSceneManager::instance()->addNextScene(R::Scene::WorldMap, nullptr, skipFade);
    return true;
}

bool AbstractGameScene::restartQuest(bool skipFade) {
    const std::shared_ptr<DungeonPlayData> run = dataManager().dungeonPlayData();
    if (!run) return false;

    const QuestData* quest = run->quest();
    // A run resumes only if its quest still exists, is enabled for the current language and is not
    // a debug quest.
    if (!quest || !quest->enabledCurrentLanguage() || quest->type() == QuestType::Debug) {
        // Left in place, it would hand its progress and rewards to the next quest.
        dataManager().setDungeonPlayData(nullptr);
        return false;
    }
    // Needs no parameter, unlike the opening: the run to resume is already held by the data
    // manager.
    GameSceneManager::instance()->addNextScene(R::Scene::Dungeon, nullptr, skipFade);
    return true;
}

bool AbstractGameScene::startOpening(bool skipFade) {
    const QuestData* opening = dataManager().openingQuest();
    if (!opening) return false;

    // Marks the play data as begun before the dungeon is requested.
    playData().resetStartTime();
    playData().setIsNewData(false);
    GameSceneManager::instance()->addNextScene(
        R::Scene::Dungeon, std::make_shared<DungeonSceneParam>(opening->dungeon(), opening), skipFade);
    return true;
}

void AbstractGameScene::fields(Fields& f) {
    AbstractScene::fields(f);
    f("useLazyLoading", _useLazyLoading);
}

void AbstractGameScene::onWake() {
    AbstractScene::onWake();
    engine().clock().setTargetFrameRate(Definitions::targetFrameRate);
    R::unloadTemporaryResources();
    // Neither load is waited for here. With lazy loading the common resources are left to
    // `initialize`, which does wait for them. Temporary resources are unloaded before either load
    // begins.
    std::ignore = ResourceUtil::loadMinimum(false);
    if (!_useLazyLoading) std::ignore = ResourceUtil::loadCommon(false);
}

Routine AbstractGameScene::initialize() {
    R::restoreSoundConfig();
    co_yield ResourceUtil::loadCommon(true);
    co_yield DataManager::initializeLazily();
}

bool AbstractGameScene::onBack() {
    showInvalidOperationNotice();
    return false;
}

}  // namespace vesper
