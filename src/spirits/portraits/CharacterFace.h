#pragma once

#include "spirits/portraits/CharacterOverall.h"

namespace vesper {

/// A spirit's round icon, in the costume that it wears. Only the ten spirits have one.
class CharacterFace final : public AbstractUIComponent {
public:
    using BuildParam = UIBuildParam<CharacterFace>;

    EventCharacterType type() const { return _type; }
    void setType(EventCharacterType type);
    const CachedSpritePaths& cachedPaths() const { return _cachedPaths; }
    /// Null gives it a set of its own.
    void setCachedPaths(CachedSpritePaths paths);

    /// The earlier icon stays until the new one has loaded.
    void refresh();

    void fields(Fields& f) override;

protected:
    void onWake() override;
    void onEnable() override;

private:
    Routine coRefresh();

    Ref<Image> _body;
    EventCharacterType _type = EventCharacterType::None;
    RoutineHandle _refreshCoroutine;
    bool _awaitsSprite = false;
    CachedSpritePaths _cachedPaths = std::make_shared<std::set<std::string>>();
};

}  // namespace vesper
