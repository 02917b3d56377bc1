/*
 * Loads the three pictures of a spirit's face and shows the body that fits its state. Both setup
 * and onEnable try to begin loading, and whichever first finds the face active with a spirit's
 * type starts the one background coroutine. That coroutine stores the sprites, refreshes the
 * images and only then reports the face as initialized.
 */
#include "battle/view/BattleCharacterFace.h"

#include "assets/R.h"
#include "assets/SpiritUtil.h"
#include "battle/view/OptionalSprite.h"
#include "data/runtime/DataManager.h"
#include "data/save/PlayData.h"
#include "engine/core/Fields.h"

namespace vesper {
namespace {

// A spirit that the player does not have is drawn in the normal costume.
CostumeType wornCostume(EventCharacterType type) {
    const MagicLocalData* spirit = playData().getMagic(EventCharacterTypeExtension::toMagic(type));
    return spirit ? spirit->costume() : CostumeType::Normal;
}

ResourceResultOf<Sprite> requestSprite(const SpiritUtil::Path& path, std::set<std::string>& requested) {
    if (!path) return {};
    // Noted when it is requested, so the set also holds paths whose loading is unfinished or has
    // failed.
    requested.insert(*path);
    return R::loadAsync<Sprite>(*path, /*caching=*/true, /*temporary=*/true);
}

}  // namespace

void BattleCharacterFace::setup(EventCharacterType type, PathSet cachedPaths) {
    _type = type;
    if (cachedPaths) setCachedPaths(std::move(cachedPaths));
    beginLoading();
    // If loading could not begin, the face counts as initialized at once, so that nobody waits for
    // a hidden one. beginLoading takes this back when the face is shown.
    if (!_initializing) _initialized = true;
}

void BattleCharacterFace::setDamaged(bool damaged) {
    _damaged = damaged;
    refresh();
}

void BattleCharacterFace::refresh() {
    showOptionalSprite(*_body, _damaged ? _bodyDamagedSprite : _bodyNormalSprite);
    showOptionalSprite(*_costume, _costumeSprite);
}

void BattleCharacterFace::setCachedPaths(PathSet paths) {
    _cachedPaths = paths ? std::move(paths) : std::make_shared<std::set<std::string>>();
}

void BattleCharacterFace::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("body", _body);
    f("costume", _costume);
}

void BattleCharacterFace::onWake() {
    AbstractUIComponent::onWake();
    refresh();
}

void BattleCharacterFace::beginLoading() {
    // _initializing is not cleared after loading, so it also means "has begun" and keeps each
    // later enable from loading again.
    if (_initializing || !isActiveAndEnabled() || !EventCharacterTypeExtension::isMagic(_type)) return;
    _initializing = true;
    _initialized = false;
    startBackgroundCoroutine(coInitialize(this));
}

// The face may be destroyed during the wait, so what the loading needs is copied into locals
// first, and self is tested again afterwards. The shared pointer to the paths keeps the set alive
// meanwhile.
Routine BattleCharacterFace::coInitialize(Ref<BattleCharacterFace> self) {
    const EventCharacterType type = self->_type;
    const CostumeType costume = wornCostume(type);
    const PathSet paths = self->_cachedPaths;
    const auto normal = requestSprite(SpiritUtil::battle.getBattleFaceSpritePath(type, costume, false), *paths);
    const auto damaged = requestSprite(SpiritUtil::battle.getBattleFaceSpritePath(type, costume, true), *paths);
    const auto clothes = requestSprite(SpiritUtil::battle.getCostumeSpritePath(type, costume), *paths);
    // All three were requested before this wait, so none has to finish before the next begins. The
    // references stay valid because the locals live in the coroutine's frame.
    co_yield WaitUntil{[&] { return normal.isLoaded() && damaged.isLoaded() && clothes.isLoaded(); }};
    if (!self) co_return;

    self->_bodyNormalSprite = normal.resource();
    self->_bodyDamagedSprite = damaged.resource();
    self->_costumeSprite = clothes.resource();
    self->refresh();
    self->_initialized = true;
}

}  // namespace vesper
