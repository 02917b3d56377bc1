/*
 * Shows a spirit's figure from three sprites, body, face and costume, which appear together or not
 * at all. Changes of type, costume or face end in refresh, which stops the running routine and
 * starts coRefresh; that clears the images, requests the sprites, waits for them and puts them up.
 * _results tracks loads that a later pass may release, while _cachedPaths collects requested paths
 * for unloadUsingResources. _awaitsSprites marks a pass whose waiting has not ended, so that
 * onEnable can start it again.
 */
#include "spirits/portraits/CharacterOverall.h"

#include "assets/SpiritUtil.h"
#include "data/runtime/DataManager.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "ui/base/UiUtil.h"

namespace vesper {
namespace {

constexpr SpiritCharacterLayer layers[] = {SpiritCharacterLayer::Body, SpiritCharacterLayer::Face,
                                           SpiritCharacterLayer::Costume};

}  // namespace

void CharacterOverall::setup(EventCharacterType type, CachedSpritePaths cachedPaths) {
    setup(type, FaceType::Normal, std::move(cachedPaths));
}

// Without an explicit costume, the figure wears the one in the spirit's save data.
void CharacterOverall::setup(EventCharacterType type, FaceType face, CachedSpritePaths cachedPaths) {
    setup(type, wornCostume(type), face, std::move(cachedPaths));
}

void CharacterOverall::setup(EventCharacterType type, CostumeType costume, CachedSpritePaths cachedPaths) {
    setup(type, costume, FaceType::Normal, std::move(cachedPaths));
}

void CharacterOverall::setup(EventCharacterType type, CostumeType costume, FaceType face,
                             CachedSpritePaths cachedPaths) {
    _type = type;
    _costumeType = costume;
    _faceType = face;
    // Null keeps the present set here, whereas setCachedPaths replaces it with a new one.
    if (cachedPaths) _cachedPaths = std::move(cachedPaths);
    refresh();
}

// Shows the placeholder only if setup leaves something to wait for; otherwise it is just switched
// off. While the wait lasts, this component is disabled, and it is enabled again once the routine
// is idle.
Routine CharacterOverall::coLoadBehind(EventCharacterType type, Ref<Object> placeholder) {
    const Ref<CharacterOverall> self = this;
    setup(type);
    if (!isIdle()) {
        placeholder->setActive(true);
        setEnabled(false);
        co_yield WaitUntil{[self] { return self->isIdle(); }};
    }
    placeholder->setActive(false);
    self->setEnabled(true);
}

void CharacterOverall::refresh() {
    // Two passes must not run side by side, or the older one could put its sprites over the newer
    // choice. Loads that the stopped pass left in _results are dealt with by a later pass.
    _refreshCoroutine.stop();
    _awaitsSprites = true;
    _refreshCoroutine = startRoutine(coRefresh());
}

void CharacterOverall::clearSprites() {
    for (const SpiritCharacterLayer layer : layers) setSprite(imageOf(layer), nullptr);
}

void CharacterOverall::unloadUsingResources() {
    // A load that is still under way must not bring the figure back.
    _refreshCoroutine.stop();
    _awaitsSprites = false;
    // The images let go of their sprites before the resources behind them are unloaded.
    clearSprites();
    // The set can be shared with other views, so paths that they have added are unloaded and
    // forgotten as well.
    for (const std::string& path : *_cachedPaths) R::unloadTemporaryResource(path);
    _cachedPaths->clear();
}

void CharacterOverall::setType(EventCharacterType type) {
    _type = type;
    refresh();
}

void CharacterOverall::setCostume(CostumeType costume) {
    _costumeType = costume;
    refresh();
}

void CharacterOverall::setFace(FaceType face) {
    _faceType = face;
    refresh();
}

bool CharacterOverall::visible() const {
    return object().getOrAdd<CanvasGroup>()->alpha() > 0;
}

// Works through the alpha and leaves the object active, so a hidden figure can go on loading.
void CharacterOverall::setVisible(bool visible) {
    object().getOrAdd<CanvasGroup>()->setAlpha(visible ? 1 : 0);
}

void CharacterOverall::setCachedPaths(CachedSpritePaths paths) {
    _cachedPaths = paths ? std::move(paths) : std::make_shared<std::set<std::string>>();
}

// A character without save data counts as wearing the normal costume.
CostumeType CharacterOverall::wornCostume(EventCharacterType type) {
    const MagicLocalData* magic = playData().getMagic(EventCharacterTypeExtension::toMagic(type));
    return magic ? magic->costume() : CostumeType::Normal;
}

void CharacterOverall::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("body", _body);
    f("face", _face);
    f("costume", _costume);
    f("overwritePivotX", _overwritePivotX);
    f("overwritePivotY", _overwritePivotY);
    f("adjustFacePosition", _adjustFacePosition);
    f("type", _type);
    f("costumeType", _costumeType);
    f("faceType", _faceType);
}

void CharacterOverall::onWake() {
    AbstractUIComponent::onWake();
    refresh();
}

void CharacterOverall::onEnable() {
    AbstractUIComponent::onEnable();
    // Routines stop with their object, and do not start on an inactive one.
    if (_awaitsSprites && isIdle()) refresh();
}

Routine CharacterOverall::coRefresh() {
    clearSprites();
    const std::vector<Request> requests = requestLayers();
    // requestLayers has just taken the paths that it wants out of _results, so what is left comes
    // from earlier passes. Loaded entries are released here; those still loading stay for a later
    // call.
    unloadUnusedResources();
    for (const Request& request : requests) _results[request.path] = request.result;

    for (const Request& request : requests) {
        if (request.result.isLoaded()) continue;
        co_yield request.result;
        _results.erase(request.path);
    }
    // Cleared even if a sprite turns out to be missing, so that a failed load is not repeated each
    // time the object is enabled.
    _awaitsSprites = false;
    // One missing sprite leaves the whole figure blank: with body and costume loaded but no face,
    // nothing is shown, as the images were cleared at the start.
    if (std::ranges::any_of(requests, [](const Request& request) { return !request.result.resource(); })) co_return;

    for (const Request& request : requests) setSprite(imageOf(request.layer), request.result.resource());
    unloadUnusedResources();
}

std::vector<CharacterOverall::Request> CharacterOverall::requestLayers() {
    if (!EventCharacterTypeExtension::isSpirit(_type)) return {};

    std::vector<Request> requests;
    for (const SpiritCharacterLayer layer : layers) {
        const SpiritUtil::Path path = layer == SpiritCharacterLayer::Face
                                          ? SpiritUtil::all.getFaceSpritePath(_type, _faceType)
                                          : SpiritUtil::all.getLayerSpritePath(_type, layer, _costumeType);
        // A figure needs all three layers, so one without a path makes the whole list empty, and
        // coRefresh then shows nothing.
        if (!path) return {};
        _cachedPaths->insert(*path);
        // Drops the entry of an earlier pass, so that the cleanup in coRefresh does not unload a
        // path that is wanted again.
        _results.erase(*path);
        requests.push_back({layer, *path, R::loadAsync<Sprite>(*path, true, true)});
    }
    return requests;
}

// Entries that have not finished loading are kept, because only a loaded result can be released
// here.
void CharacterOverall::unloadUnusedResources() {
    std::erase_if(_results, [](const auto& entry) {
        const auto& [path, result] = entry;
        if (result.isLoaded()) R::unloadTemporaryResource(path);
        return result.isLoaded();
    });
}

Image& CharacterOverall::imageOf(SpiritCharacterLayer layer) const {
    if (layer == SpiritCharacterLayer::Body) return *_body;
    return layer == SpiritCharacterLayer::Face ? *_face : *_costume;
}

void CharacterOverall::setSprite(Image& image, const AssetPtr<Sprite>& sprite) const {
    UiUtil::showSprite(image, sprite);
    if (!sprite) return;
    // Size and pivot are set only with a sprite; clearing an image leaves its layout as it was.
    image.setNativeSize();

    const Vec2 wanted = _adjustFacePosition ? getFacePivot(*sprite) : sprite->pivot;
    const Vec2 own = image.transform().pivot();
    // Each axis is chosen separately, so an image can take the wanted pivot in x and keep its own
    // in y.
    image.transform().setPivot({_overwritePivotX ? wanted.x : own.x, _overwritePivotY ? wanted.y : own.y});
}

// Turns the middle of the face's rectangle into a pivot between 0 and 1. Base (100, 50), size 200
// by 100, scale 2 and a sprite of 400 by 400 give the middle (200, 100), then (100, 50), then
// (0.25, 0.125), and the pivot (0.25, 0.875). With no table or no row, the sprite's own pivot is
// used.
Vec2 CharacterOverall::getFacePivot(const Sprite& sprite) const {
    const CharacterDifferenceMasterDataContent* table = dataManager().characterDifference();
    const auto* row = table ? table->face.get(EventCharacterTypeExtension::toMagic(_type)) : nullptr;
    if (!row) return sprite.pivot;

    const Vec2 middle = Vec2(row->baseX, row->baseY) + Vec2(row->width, row->height) * 0.5f;
    const Vec2 fromTopLeft = middle / row->scale / sprite.bounds().size();
    // The table measures y downwards from the top, while a pivot counts from the bottom, hence the
    // flip.
    return {fromTopLeft.x, 1 - fromTopLeft.y};
}

}  // namespace vesper
