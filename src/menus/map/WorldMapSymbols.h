#pragma once

#include "engine/core/Asset.h"
#include "ui/base/AbstractUIComponent.h"

namespace vesper {

class CanvasGroup;
class DungeonData;
class Image;
class Sprite;

/// A place on the world map that can be tapped.
class AbstractWorldMapSymbol : public AbstractUIComponent {
public:
    /// Shows, hides and redraws the symbol according to the player's progress.
    virtual void refresh() {}

    bool interactable() const;
    void setInteractable(bool interactable);

protected:
    Ref<AbstractUIRoot> contentUiRoot() const;

    void onWake() override;
    void onStart() override { refresh(); }

private:
    Ref<CanvasGroup> _canvasGroup;
};

/// A dungeon, whose tap lists its quests. It is hidden until it has one to offer.
class WorldMapDungeonSymbol final : public AbstractWorldMapSymbol {
public:
    /// Destroys a symbol whose key names no dungeon.
    void refresh() override;
    void refreshSprite();
    void onClick();

    /// Null before the first `refresh`.
    const DungeonData* data() const { return _data; }
    bool isNew() const;
    bool isCompletedMissions() const;

    void fields(Fields& f) override;

private:
    std::string _dungeonKey;
    Ref<Image> _image;
    AssetPtr<Sprite> _defaultSprite, _completedMissionsSprite, _highlightSprite;
    Ref<Object> _newIndicator;
    const DungeonData* _data = nullptr;
};

/// The way home, which opens once the tutorials are over.
class WorldMapHomeSymbol final : public AbstractWorldMapSymbol {
public:
    void refresh() override;
    void onClick();
};

/// The path between two symbols. Its picture points up from a pivot at its foot.
class WorldMapLink final : public Component {
public:
    void setup(const Transform& source, const Transform& target);

    void fields(Fields& f) override;

private:
    Ref<Image> _image;
};

}  // namespace vesper
