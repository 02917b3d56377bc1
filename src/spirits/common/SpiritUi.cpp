/*
 * Gives the spirit dialogs a common order of spirits, their mark sprites and a way to restyle
 * several texts at once.
 */
#include "spirits/common/SpiritUi.h"

#include "assets/references/TypedSpriteReferences.h"
#include "data/runtime/DataManager.h"
#include "ui/text/TextCustom.h"

namespace vesper {

void StyledTexts::changeStyle(Color color, bool useOutline) const {
    for (const Ref<TextCustom>& text : parts) {
        text->setColor(color);
        text->setOutlineType(useOutline ? TextCustom::OUTLINE_TYPE::OUTLINE : TextCustom::OUTLINE_TYPE::NONE);
    }
}

void StyledTexts::fields(Fields& f) {
    f("parts", parts);
}

std::vector<SpiritUi::ListedSpirit> SpiritUi::listSpirits() {
    const MagicContainer& magics = playData().magics();
    const std::vector<MagicType> party = magics.currentParty().types();

    std::vector<ListedSpirit> spirits;
    uint32_t slot = 0;
    for (const MagicType type : party) {
        // Counts before the check, so a disabled member still uses up its slot: if the second of
        // three is disabled, the others are listed with slots 1 and 3.
        ++slot;
        if (magics.isEnabled(type)) spirits.push_back({type, slot});
    }
    for (const MagicType type : magics.enabledMagicTypes()) {
        // Compares with the whole party, so no party member is listed again among the others.
        if (std::ranges::find(party, type) == party.end()) spirits.push_back({type, 0});
    }
    return spirits;
}

// Null when the sprite table cannot be had or has no entry for the type.
AssetPtr<Sprite> SpiritUi::markOf(MagicType type) {
    const auto sprites = R::load<MagicSpriteReference>(R::Reference::MagicSprite);
    const MagicSpriteReference::MagicSprite* entry = sprites ? sprites->get(type) : nullptr;
    return entry ? entry->mark : nullptr;
}

}  // namespace vesper
