/*
 * Loads the ending's pictures into a horizontal strip and scrolls through it over the ending's
 * duration. initialize() fills the strip and reports through isReady(); play() shows it, scrolls
 * it and reports through isDone(). The pictures are copies of one template image, scaled to the
 * height of the view and fitted again when that changes.
 */
#include "dungeon/events/EndingView.h"

#include "assets/R.h"
#include "data/runtime/DataManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/layout/Layout.h"

namespace vesper {

void EndingView::initialize() {
    startRoutine(coInitialize());
}

void EndingView::add(AssetPtr<Sprite> sprite) {
    // A picture without a sprite is left out, so it takes no room in the strip.
    if (!sprite) return;
    const Ref<Image> picture = instantiate(*_image, _scrollRect->content());
    picture->setSprite(std::move(sprite));
    fit(picture->object());
    // onStart() switches the template off, so each copy has to be switched on.
    picture->object().setActive(true);
}

// Keeps the template's proportions at the view's height: a template of 400 by 300 in a view 600
// high gives 800 by 600. A height of zero leaves the size alone and avoids dividing by it.
void EndingView::fit(Object& picture) const {
    const Vec2 shape = _image->transform().size();
    const float height = transform().size().y;
    if (shape.y <= 0 || height <= 0) return;
    picture.transform().setSize({shape.x * height / shape.y, height});
}

void EndingView::play() {
    _scrollRect->content()->setActive(true);
    startRoutine(coPlay());
}

void EndingView::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("scrollRect", _scrollRect);
    f("image", _image);
}

void EndingView::onStart() {
    AbstractUIComponent::onStart();
    _scrollRect->content()->setActive(false);
    _image->object().setActive(false);
}

void EndingView::onRectChanged() {
    AbstractUIComponent::onRectChanged();
    // The size can change before the scroll rect and its content are there.
    if (!_scrollRect || !_scrollRect->content()) return;
    for (const auto& picture : _scrollRect->content()->children()) fit(*picture);
    markLayoutDirty(*_scrollRect->content());
}

Routine EndingView::coInitialize() {
    if (const EndingMasterData* ending = dataManager().ending()) {
        for (const std::string& name : ending->illustPaths()) {
            const auto load = R::loadAsync<Sprite>(R::getEndingSpritePath(name), /*caching=*/false);
            co_yield load;
            add(load.resource());
        }
    }
    // Set even without an ending row, because the ending state waits for it before showing
    // anything.
    _isReady = true;
}

Routine EndingView::coPlay() {
    const EndingMasterData* ending = dataManager().ending();
    const float duration = ending ? ending->duration : 0;
    // Unscaled time keeps the strip moving at any time scale. At 15 of 60 the position is 0.25; a
    // duration of 0 skips the loop and with it the division.
    for (float elapsed = 0; elapsed < duration; elapsed += engine().clock().unscaledDelta()) {
        _scrollRect->setNormalizedPosition({elapsed / duration, 0});
        co_yield nextFrame;
    }
    // The loop stops short of the end, so the last position is set exactly.
    _scrollRect->setNormalizedPosition({1, 0});
    _isDone = true;
}

}  // namespace vesper
