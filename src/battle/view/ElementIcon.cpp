/*
 * Looks up the picture for an element and shows it, again on waking and whenever the type is set.
 */
#include "battle/view/ElementIcon.h"

#include "battle/view/OptionalSprite.h"
#include "engine/core/Fields.h"

namespace vesper {

void ElementIcon::ElementSprite::fields(Fields& f) {
    f("type", type);
    f("sprite", sprite);
}

void ElementIcon::setType(ElementType type) {
    _type = type;
    refresh();
}

void ElementIcon::refresh() {
    AssetPtr<Sprite> sprite;
    for (const ElementSprite& entry : _sprites) {
        // The search does not stop at a match, so a later entry wins, but one without a picture
        // does not displace an earlier one that has it.
        if (entry.type == _type && entry.sprite) sprite = entry.sprite;
    }
    showOptionalSprite(*_face, std::move(sprite));
}

void ElementIcon::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("face", _face);
    f("sprites", _sprites);
    f("type", _type);
}

void ElementIcon::onWake() {
    AbstractUIComponent::onWake();
    refresh();
}

}  // namespace vesper
