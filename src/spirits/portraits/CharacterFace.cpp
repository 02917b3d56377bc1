/*
 * Loads a spirit's face icon and shows it at its native size. A change of type goes through
 * refresh, which replaces the running routine with a new one. _awaitsSprite stays set until a load
 * has ended, so onEnable can tell an interrupted load from a finished one.
 */
#include "spirits/portraits/CharacterFace.h"

#include "assets/SpiritUtil.h"
#include "engine/widgets/Image.h"
#include "ui/base/UiUtil.h"

namespace vesper {
namespace {

// A type that is not a spirit's has no path, so coRefresh asks for no icon.
SpiritUtil::Path iconPath(EventCharacterType type) {
    if (!EventCharacterTypeExtension::isMagic(type)) return std::nullopt;
    return SpiritUtil::face.getCostumeSpritePath(type, CharacterOverall::wornCostume(type));
}

}  // namespace

void CharacterFace::setType(EventCharacterType type) {
    _type = type;
    refresh();
}

void CharacterFace::setCachedPaths(CachedSpritePaths paths) {
    // The pointer must never be null, because coRefresh inserts into the set without a check.
    _cachedPaths = paths ? std::move(paths) : std::make_shared<std::set<std::string>>();
}

void CharacterFace::refresh() {
    // Stops the earlier load first, or its icon could arrive late and replace the newer one.
    _refreshCoroutine.stop();
    _awaitsSprite = true;
    _refreshCoroutine = startRoutine(coRefresh());
}

void CharacterFace::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("body", _body);
    f("type", _type);
}

void CharacterFace::onWake() {
    AbstractUIComponent::onWake();
    UiUtil::showSprite(*_body, nullptr);
    refresh();
}

void CharacterFace::onEnable() {
    AbstractUIComponent::onEnable();
    // Routines stop with their object, and do not start on an inactive one.
    if (_awaitsSprite && !_refreshCoroutine.running()) refresh();
}

Routine CharacterFace::coRefresh() {
    ResourceResultOf<Sprite> load;
    if (const SpiritUtil::Path path = iconPath(_type)) {
        _cachedPaths->insert(*path);
        load = R::loadAsync<Sprite>(*path, true, true);
    }
    if (!load.isLoaded()) co_yield load;

    // Cleared only after the wait, so a routine cut off before this point is started again by
    // onEnable.
    _awaitsSprite = false;
    UiUtil::showSprite(*_body, load.resource());
    if (_body->sprite()) _body->setNativeSize();
}

}  // namespace vesper
