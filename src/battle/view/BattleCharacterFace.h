#pragma once

#include "assets/GameEnums.h"
#include "engine/core/Asset.h"
#include "ui/base/AbstractUIComponent.h"

#include <set>
#include <string>

namespace vesper {

class Image;
class Sprite;
template <class T>
class UIBuildParam;

/// A spirit's face in battle: a body, calm or wincing, under the costume that the spirit wears.
class BattleCharacterFace final : public AbstractUIComponent {
public:
    using BuildParam = UIBuildParam<BattleCharacterFace>;
    /// Faces may share one, to learn all that they have loaded.
    using PathSet = std::shared_ptr<std::set<std::string>>;

    /// Loads the pictures in the background, once. A face that is hidden begins when it is next shown.
    void setup(EventCharacterType type, PathSet cachedPaths = nullptr);
    /// It has been set up, and there is nothing to wait for. A picture that could not be loaded stays hidden.
    bool isInitialized() const { return _initialized; }
    EventCharacterType type() const { return _type; }

    bool damaged() const { return _damaged; }
    void setDamaged(bool damaged);
    void refresh();

    const PathSet& cachedPaths() const { return _cachedPaths; }
    /// Null gives it a new, empty set.
    void setCachedPaths(PathSet paths);

    void fields(Fields& f) override;

private:
    void onWake() override;
    void onEnable() override { beginLoading(); }

    void beginLoading();
    static Routine coInitialize(Ref<BattleCharacterFace> self);

    Ref<Image> _body;
    Ref<Image> _costume;

    EventCharacterType _type = EventCharacterType::None;
    bool _damaged = false;
    bool _initializing = false;
    bool _initialized = false;
    AssetPtr<Sprite> _bodyNormalSprite;
    AssetPtr<Sprite> _bodyDamagedSprite;
    AssetPtr<Sprite> _costumeSprite;
    PathSet _cachedPaths = std::make_shared<std::set<std::string>>();
};

}  // namespace vesper
