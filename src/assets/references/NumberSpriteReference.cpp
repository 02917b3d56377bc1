/*
 * Turns characters into pictures for drawing numbers. A string is decoded from UTF-8 and each
 * character goes through `getByCharacter`, which picks a sign or passes a digit on to the indexed
 * list.
 */
#include "assets/references/NumberSpriteReference.h"

#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/text/Utf8.h"

namespace vesper {

AssetPtr<Sprite> NumberSpriteReference::get(uint32_t index) const {
    return index < _sprites.size() ? _sprites[index] : nullptr;
}

AssetPtr<Sprite> NumberSpriteReference::getByCharacter(char32_t character) const {
    switch (character) {
        case '+': return _signs.plus;
        case '-': return _signs.minus;
        case '*':
        case 'x': return _signs.cross;
        case '/': return _signs.slash;
        case '.': return _signs.point;
        case ',': return _signs.comma;
        // The list must be stored in the order 0 to 9: '7' - '0' is 7, which reads the eighth
        // entry.
        default: return character >= '0' && character <= '9' ? get(character - '0') : nullptr;
    }
}

std::vector<AssetPtr<Sprite>> NumberSpriteReference::fromString(std::string_view text) const {
    std::vector<AssetPtr<Sprite>> sprites;
    // Nulls are kept, so entry i belongs to character i, and callers must expect null for a space.
    for (const char32_t character : decodeUtf8(text)) sprites.push_back(getByCharacter(character));
    return sprites;
}

void NumberSpriteReference::fields(Fields& f) {
    f("sprites", _sprites);
    f("signs", _signs);
}

void NumberSpriteReference::Signs::fields(Fields& f) {
    f("plus", plus);
    f("minus", minus);
    f("cross", cross);
    f("slash", slash);
    f("point", point);
    f("comma", comma);
}

}  // namespace vesper
