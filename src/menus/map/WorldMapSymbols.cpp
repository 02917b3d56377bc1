/*
 * Shows the places on the world map, answers taps on them, and stretches the lines between them. A
 * dungeon symbol finds its master data by key, hides until the dungeon has appeared, and picks its
 * sprite by progress; a tap opens its quest selection. The home symbol leads to the home scene.
 * Symbols change their look when refresh is called, while a link is placed by setup.
 */
#include "menus/map/WorldMapSymbols.h"

#include "app/scenes/GameSceneManager.h"
#include "assets/R.h"
#include "data/runtime/DataManager.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "menus/map/WorldMapScene.h"
#include "menus/quests/QuestSelectionDialog.h"
#include "ui/base/UIRoot.h"
#include "ui/base/UiUtil.h"

#include <glm/trigonometric.hpp>

namespace vesper {

bool AbstractWorldMapSymbol::interactable() const {
    return _canvasGroup->interactable();
}

void AbstractWorldMapSymbol::setInteractable(bool interactable) {
    _canvasGroup->setInteractable(interactable);
}

Ref<AbstractUIRoot> AbstractWorldMapSymbol::contentUiRoot() const {
    return scene().as<WorldMapScene>()->menu()->contentUiRoot();
}

void AbstractWorldMapSymbol::onWake() {
    AbstractUIComponent::onWake();
    _canvasGroup = object().getOrAdd<CanvasGroup>();
}

void WorldMapDungeonSymbol::refresh() {
    if (!_data) {
        AbstractMasterData::trimAscii(_dungeonKey);
        _data = dataManager().dungeons().find(_dungeonKey);
    }
    // An unknown key removes the whole object, so callers must check data() after a refresh.
    if (!_data) return object().destroy();

    const bool appeared = _data->appeared();
    object().setActive(appeared);
    if (appeared) refreshSprite();
}

void WorldMapDungeonSymbol::refreshSprite() {
    // New wins over completed missions. A symbol that isn't interactable counts as neither and
    // gets the default sprite.
    if (isNew()) {
        _image->setSprite(_highlightSprite);
    } else {
        _image->setSprite(isCompletedMissions() ? _completedMissionsSprite : _defaultSprite);
    }
    // Must follow the choice of sprite, whose size it takes.
    _image->setNativeSize();
    _newIndicator->setActive(isNew());
}

void WorldMapDungeonSymbol::onClick() {
    if (!FrameExclusion::getSharedLock() || !checkInteractable() || contentUiRoot()->hasDialogs()) return;
    UiUtil::createChosenDialog<QuestSelectionDialog>(*contentUiRoot(), R::Dialog::QuestSelectionDialog, *_data);
}

bool WorldMapDungeonSymbol::isNew() const {
    return interactable() && !_data->completed();
}

bool WorldMapDungeonSymbol::isCompletedMissions() const {
    return interactable() && _data->completedMissions();
}

void WorldMapDungeonSymbol::fields(Fields& f) {
    AbstractWorldMapSymbol::fields(f);
    f("dungeonKey", _dungeonKey);
    f("image", _image);
    f("defaultSprite", _defaultSprite);
    f("completedMissionsSprite", _completedMissionsSprite);
    f("highlightSprite", _highlightSprite);
    f("newIndicator", _newIndicator);
}

void WorldMapHomeSymbol::refresh() {
    object().setActive(playData().questCompletions().isCompletedTutorials());
}

void WorldMapHomeSymbol::onClick() {
    if (!FrameExclusion::getSharedLock() || GameSceneManager::instance()->isInSceneTransition()) return;
    R::playSE(R::SE::Common_Decide);
    GameSceneManager::instance()->addNextScene(R::Scene::Home);
}

void WorldMapLink::setup(const Transform& source, const Transform& target) {
    const Vec2 span = target.position() - source.position();
    transform().setPosition(source.position());

    Transform& line = _image->transform();
    // The line's length is its height in its own units: a span of (3, 4) is 5 long, which at a
    // world scale of 2 gives a height of 2.5.
    line.setSize({line.size().x, std::hypot(span.x, span.y) / line.worldScale().x});
    // At rotation 0 the line points up, hence the 90: a span of (0, 5) gives 90 - 90 = 0, and (5,
    // 0) gives -90. Two equal positions have no direction and get 0.
    line.setRotation(span == Vec2(0) ? 0 : glm::degrees(std::atan2(span.y, span.x)) - 90);
}

void WorldMapLink::fields(Fields& f) {
    Component::fields(f);
    f("image", _image);
}

}  // namespace vesper
