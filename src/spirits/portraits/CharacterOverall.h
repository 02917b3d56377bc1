#pragma once

#include "assets/CachedSpritePaths.h"
#include "assets/loading/Resource.h"
#include "data/master/DataEnums.h"
#include "engine/render/Sprite.h"
#include "ui/base/AbstractUIComponent.h"
#include "ui/base/UIBuildParam.h"

#include <map>
#include <set>

namespace vesper {

class CanvasGroup;
class Image;

/// A spirit's whole figure in a menu: a body, a face and a costume, loaded in the background and shown together.
class CharacterOverall final : public AbstractUIComponent {
public:
    using BuildParam = UIBuildParam<CharacterOverall>;

    // Where none is given, the face is the normal one and the costume is the one that the spirit wears.
    void setup(EventCharacterType type, CachedSpritePaths cachedPaths = nullptr);
    void setup(EventCharacterType type, FaceType face, CachedSpritePaths cachedPaths = nullptr);
    void setup(EventCharacterType type, CostumeType costume, CachedSpritePaths cachedPaths = nullptr);
    void setup(EventCharacterType type, CostumeType costume, FaceType face, CachedSpritePaths cachedPaths = nullptr);
    /// Sets the portrait up, and has `placeholder` stand in for it while it loads. For its owner to run.
    Routine coLoadBehind(EventCharacterType type, Ref<Object> placeholder);

    /// Hides the figure and loads it again, as the setters do.
    void refresh();
    /// Nothing is being loaded. That is also so after a figure could not be shown.
    bool isIdle() const { return !_refreshCoroutine.running(); }
    void clearSprites();
    /// Hides the figure and releases every cached path, those of the portraits that share them too.
    void unloadUsingResources();

    EventCharacterType type() const { return _type; }
    void setType(EventCharacterType type);
    CostumeType costume() const { return _costumeType; }
    void setCostume(CostumeType costume);
    FaceType face() const { return _faceType; }
    void setFace(FaceType face);

    bool visible() const;
    void setVisible(bool visible);
    bool overwritePivotX() const { return _overwritePivotX; }
    void setOverwritePivotX(bool overwrite) { _overwritePivotX = overwrite; }
    bool overwritePivotY() const { return _overwritePivotY; }
    void setOverwritePivotY(bool overwrite) { _overwritePivotY = overwrite; }
    const CachedSpritePaths& cachedPaths() const { return _cachedPaths; }
    /// Null gives it a set of its own.
    void setCachedPaths(CachedSpritePaths paths);

    /// `Normal` for anyone who is not one of the player's spirits.
    static CostumeType wornCostume(EventCharacterType type);

    void fields(Fields& f) override;

protected:
    void onWake() override;
    void onEnable() override;

private:
    struct Request {
        SpiritCharacterLayer layer;
        std::string path;
        ResourceResultOf<Sprite> result;
    };

    Routine coRefresh();
    /// Empty when the spirit lacks one of the layers.
    std::vector<Request> requestLayers();
    void unloadUnusedResources();
    Image& imageOf(SpiritCharacterLayer layer) const;
    void setSprite(Image& image, const AssetPtr<Sprite>& sprite) const;
    /// The sprite's own pivot for a spirit that has no face in the table.
    Vec2 getFacePivot(const Sprite& sprite) const;

    Ref<Image> _body, _face, _costume;
    bool _overwritePivotX = true;
    bool _overwritePivotY = true;
    /// Puts the middle of the face, not the feet, at the layers' position.
    bool _adjustFacePosition = false;

    EventCharacterType _type = EventCharacterType::None;
    CostumeType _costumeType = CostumeType::Normal;
    FaceType _faceType = FaceType::Normal;
    RoutineHandle _refreshCoroutine;
    bool _awaitsSprites = false;
    CachedSpritePaths _cachedPaths = std::make_shared<std::set<std::string>>();
    /// The loads that are released as soon as they have finished.
    std::map<std::string, ResourceResult> _results;
};

}  // namespace vesper
