#pragma once

#include "app/scenes/WorldMapSceneParam.h"
#include "menus/main/AbstractMainMenuScene.h"

namespace vesper {

class AbstractWorldMapSymbol;
class Image;
class WorldMapHomeSymbol;
class WorldMapLink;

/// The land, with the places that the player has reached and the paths between them. It is laid out once a visit.
class WorldMapScene final : public AbstractMainMenuSceneOf<WorldMapSceneParam> {
public:
    using Param = WorldMapSceneParam;

    void applyProgress();
    void refreshSymbols();
    void createLink(const AbstractWorldMapSymbol& source, const AbstractWorldMapSymbol& target);

    void fields(Fields& f) override;

private:
    void onWake() override;
    void onStart() override;
    void onInitialized() override;
    void refreshBackground();

    Ref<Image> _filter;
    Ref<Object> _sympolsRoot;
    Ref<WorldMapHomeSymbol> _homeSymbol;
    Ref<Object> _linksRoot;
    TemplateOf<WorldMapLink> _linkPrefab;
};

}  // namespace vesper
