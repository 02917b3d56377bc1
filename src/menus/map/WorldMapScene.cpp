/*
 * Lays out the world map: it refreshes the place symbols, draws links between those that are
 * shown, and sets the background for the story's progress. The symbols come first because
 * refreshing decides which are active, and only active ones receive links. Once the scene is
 * initialized, it queues the review dialog and the messages of new spirits.
 */
#include "menus/map/WorldMapScene.h"

#include "assets/R.h"
#include "assets/sound/BGMType.h"
#include "data/runtime/DataManager.h"
#include "engine/widgets/Image.h"
#include "menus/map/WorldMapSymbols.h"
#include "ui/base/UiUtil.h"

#include <map>

namespace vesper {

void WorldMapScene::applyProgress() {
    refreshSymbols();
    refreshBackground();
}

void WorldMapScene::refreshSymbols() {
    _homeSymbol->refresh();
    std::map<std::string, Ref<WorldMapDungeonSymbol>> shown;
    for (const auto& symbol : _sympolsRoot->getAllInChildren<WorldMapDungeonSymbol>(true)) {
        symbol->refresh();
        // A refresh may find no dungeon for the symbol, so data() is checked before its key is
        // read.
        if (symbol->data() && symbol->isActiveAndEnabled()) shown[symbol->data()->key()] = symbol;
    }

    // The old links go first, so that calling this again doesn't draw them twice.
    TransformExtension::destroyChildren(*_linksRoot);
    for (const auto& [key, dungeon] : dataManager().dungeons()) {
        if (!shown.contains(key)) continue;
        const WorldMapDungeonSymbol& symbol = *shown[key];
        if (dungeon.linksHome() && _homeSymbol->isActiveAndEnabled()) createLink(*_homeSymbol, symbol);
        // A link is drawn for each listed key whose symbol is shown: if two dungeons list each
        // other, there are two links between them.
        for (const std::string& neighbour : dungeon.linkKeys()) {
            if (shown.contains(neighbour)) createLink(symbol, *shown[neighbour]);
        }
    }
}

void WorldMapScene::createLink(const AbstractWorldMapSymbol& source, const AbstractWorldMapSymbol& target) {
    _linkPrefab.instantiate(_linksRoot)->setup(source.transform(), target.transform());
}

void WorldMapScene::fields(Fields& f) {
    AbstractMainMenuScene::fields(f);
    f("filter", _filter);
    f("sympolsRoot", _sympolsRoot);
    f("homeSymbol", _homeSymbol);
    f("linksRoot", _linksRoot);
    f("linkPrefab", _linkPrefab);
}

void WorldMapScene::onWake() {
    AbstractMainMenuScene::onWake();
    processOnStartGame(true);
}

void WorldMapScene::onStart() {
    AbstractMainMenuScene::onStart();
    // onInitialized reads param() without a check, so a visit that brings none gets a default one
    // here.
    if (!param()) setParam(std::make_shared<Param>());
    R::playBGM(BGMType::WorldMap);
    applyProgress();
}

void WorldMapScene::onInitialized() {
    AbstractMainMenuScene::onInitialized();
    DialogGenerators dialogs;
    if (param()->requireReview) dialogs.emplace_back([this] { return showReviewDialog(); });
    showDialogs(createNewMagicDialogs(std::move(dialogs)));
}

void WorldMapScene::refreshBackground() {
    const std::optional<std::string> path = dataManager().progressEvent().preferredWorldMapBackground();
    const AssetPtr<Sprite> picture = path ? R::load<Sprite>(*path, false) : nullptr;
    UiUtil::showSprite(*_filter, picture);
    if (picture) _filter->object().setActive(true);
}

}  // namespace vesper
