/*
 * Shows one story line with its speaker and portrait, and changes the cell's alpha and scale once
 * it has been read. StoryCellData holds the read state and points to its cell: markRead on the
 * cell goes to the data, which sets the flag and has the cell refresh. refresh draws from the data
 * and starts the animation when the line is read. The animation marks the layout dirty at each
 * step, because layoutSizes depends on the scale.
 */
#include "menus/story/StoryCell.h"

#include "app/util/StringExtension.h"
#include "assets/R.h"
#include "assets/SpiritUtil.h"
#include "assets/locale/LocaleData.h"
#include "assets/locale/LocaleDictionary.h"
#include "assets/locale/LocaleReferenceData.h"
#include "dungeon/events/SpiritEventCharacter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "menus/story/StoryCellTie.h"
#include "ui/base/UiUtil.h"

namespace vesper {

void StoryCellData::markRead() {
    // The exchange gives the old value, so a second call stops here.
    if (std::exchange(_read, true)) return;
    if (_cell) _cell->refresh();
}

void StoryCell::TweenParam::fields(Fields& f) {
    f("target", target);
    f("duration", duration);
}

void StoryCell::markRead() {
    if (data()) data()->markRead();
}

void StoryCell::refresh() {
    if (!data()) return;
    const bool isSpirit = EventCharacterTypeExtension::isSpirit(speaker());
    _realSkin.setActive(!isSpirit);
    _spiritSkin.setActive(isSpirit);
    _nameText->setText(speakerName());
    _text->setText(StringExtension::formatByName(data()->text(), LocaleDictionary::instance()));
    showPortrait();

    const bool unread = !data()->read();
    _tie->object().setActive(unread);
    _prompt->setActive(unread);
    canvasGroup()->setBlocksRaycasts(unread);
    if (unread) {
        // The cell's own flag, apart from the data's, says that the animation was started. Unread
        // data clear it, so that a later read can start one.
        _read = false;
        _mainCanvasGroup->setAlpha(_defaultAlpha);
    } else {
        startReadAnimation();
    }
}

LayoutSizes StoryCell::layoutSizes(Axis axis) const {
    if (!_root) return {};
    // The sizes follow the root's scale, so the layout gets the size as shown: 200 preferred at
    // scale 0.5 gives 100.
    const LayoutSizes body = requestedSizes(*_root, axis).resolved();
    const float scale = along(_root->transform().localScale(), axis);
    return {body.min * scale, body.preferred * scale, body.flexible * scale};
}

void StoryCell::fields(Fields& f) {
    AbstractDataCell::fields(f);
    f("root", _root);
    f("nameText", _nameText);
    f("text", _text);
    f("portrait", _portrait);
    f("mainCanvasGroup", _mainCanvasGroup);
    f("tie", _tie);
    f("realSkin", _realSkin);
    f("spiritSkin", _spiritSkin);
    f("prompt", _prompt);
    f("alphaTweenParam", _alphaTweenParam);
    f("scaleTweenParam", _scaleTweenParam);
    f("unknownName", _unknownName);
    // Follows the field itself, as the required key is built from its value.
    if (!_unknownName.empty()) f.require("locale", "Commons:" + _unknownName);
}

void StoryCell::onWake() {
    AbstractDataCell::onWake();
    _tie->setup(this);
    _defaultAlpha = _mainCanvasGroup->alpha();
}

void StoryCell::onEnable() {
    AbstractDataCell::onEnable();
    setDirty();
}

void StoryCell::onRectChanged() {
    setDirty();
    _tie->updatePosition();
}

void StoryCell::onSetup() {
    if (data()) data()->setCell(this);
}

std::string StoryCell::speakerName() const {
    // An unknown speaker hides even a name that the data carry. Otherwise the data's name goes
    // before the reference one.
    if (!data()->known()) return locale()[LocaleCategory::Commons].getTextOrEmpty(_unknownName);
    return data()->name().empty() ? localeRef().getCharacterName(speaker()) : data()->name();
}

std::optional<std::string> StoryCell::portraitPath(EventCharacterType type) {
    if (type == EventCharacterType::None || type == EventCharacterType::Enemy) return std::nullopt;
    // Built from the enumerator's name, so renaming an enumerator also changes the path.
    if (!EventCharacterTypeExtension::isSpirit(type)) return "commons:CharaFace_" + std::string(enumName(type));
    return SpiritUtil::face.getCostumeSpritePath(type, SpiritEventCharacter::getCostume(type));
}

void StoryCell::showPortrait() {
    const std::optional<std::string> path = data()->known() ? portraitPath(speaker()) : std::nullopt;
    UiUtil::showSprite(*_portrait, path ? R::load<Sprite>(*path, /*caching=*/true, /*temporary=*/true) : nullptr);
}

void StoryCell::startReadAnimation() {
    // A refresh during or after the animation does not restart it.
    if (std::exchange(_read, true)) return;
    const auto fade = [this](float alpha) { _mainCanvasGroup->setAlpha(alpha); };
    const auto scale = [this](float factor) { _root->transform().setLocalScale(Vec2(factor)); };
    startRoutine(coTween(_mainCanvasGroup->alpha(), _alphaTweenParam, fade, &_faded));
    startRoutine(coTween(_root->transform().localScale().x, _scaleTweenParam, scale, &_scaled));
}

// Target, duration and callback are taken by value, since the coroutine runs on after the call
// returns. The finished flag is a pointer into the cell, which must outlive the routine.
Routine StoryCell::coTween(float from, TweenParam param, std::function<void(float)> apply, bool* finished) {
    if (from != param.target) {
        co_yield nextFrame;
        // With a duration of 1 and steps of 0.25 the mix is 0, 0.25, 0.5 and 0.75, and the exact
        // target is set after the loop. A duration of 0 skips the loop and its division.
        for (float elapsed = 0; elapsed < param.duration; elapsed += engine().clock().delta()) {
            apply(mix(from, param.target, elapsed / param.duration));
            setDirty();
            co_yield nextFrame;
        }
        apply(param.target);
        setDirty();
    }
    *finished = true;
}

}  // namespace vesper
