/*
 * Turns a string into sprites and keeps one image copy for each. The value setters all pass
 * through setText to refresh(), which matches the number of copies to the sprites.
 */
#include "ui/text/NumberImageText.h"

#include "assets/references/NumberSpriteReference.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Image.h"

#include <fmt/core.h>

namespace vesper {

void NumberImageText::setText(std::string text) {
    _text = std::move(text);
    refresh();
}

void NumberImageText::setValue(std::int32_t value) {
    setText(std::to_string(value));
}

void NumberImageText::setValue(std::uint32_t value) {
    setText(std::to_string(value));
}

void NumberImageText::setValue(float value) {
    // Seven significant digits: 0.5 stays "0.5", while 12345678 becomes "1.234568E+07".
    setText(fmt::format("{:.7G}", value));
}

void NumberImageText::refresh() {
    if (!_sprites) throwNullRef();
    const std::vector<AssetPtr<Sprite>> sprites = _sprites->fromString(_text);
    while (_elements.size() < sprites.size()) {
        const Ref<Image> image = instantiate(*_element, &root());
        // The template may be hidden by onStart, so its copies are switched on explicitly.
        image->object().setActive(true);
        image->setColor(color());
        _elements.push_back(image);
    }
    while (_elements.size() > sprites.size()) {
        _elements.front()->object().destroy();
        _elements.pop_front();
    }
    // Surplus copies leave from the front, so the survivors change places and all need their
    // sprite set again: from "123" to "45", the second copy now shows the 4.
    for (std::size_t i = 0; i < sprites.size(); ++i) _elements[i]->setSprite(sprites[i]);
}

void NumberImageText::applyColor() {
    for (const Ref<Image>& image : _elements) {
        if (image) image->setColor(color());
    }
}

void NumberImageText::setVerticesDirty() {
    Graphic::setVerticesDirty();
    applyColor();
}

void NumberImageText::onStart() {
    if (_element && _element->object().parent() == &root()) _element->object().setActive(false);
}

void NumberImageText::fields(Fields& f) {
    Graphic::fields(f);
    f("sprites", _sprites);
    f("root", _root);
    f("element", _element);
    f("text", _text);
}

}  // namespace vesper
