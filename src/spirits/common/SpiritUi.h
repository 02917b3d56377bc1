#pragma once

#include "assets/GameEnums.h"
#include "ui/base/UIRoot.h"

namespace vesper {

class Image;
class Sprite;
class Text;
class TextCustom;

/// Objects that are shown and hidden together.
struct SkinParts {
    std::vector<Ref<Object>> parts;

    void setActive(bool active) const;
    void fields(Fields& f) { f("parts", parts); }
};

/// Texts that are restyled together.
struct StyledTexts {
    std::vector<Ref<TextCustom>> parts;

    void changeStyle(Color color, bool useOutline) const;
    void fields(Fields& f);
};

/// What the dialogs of spirit care have in common.
namespace SpiritUi {

struct ListedSpirit {
    MagicType type;
    /// Its place in the current party, from 1; 0 outside it.
    uint32_t slot;

    bool operator==(const ListedSpirit&) const = default;
};

/// The player's spirits as every list shows them: the current party in slot order, and then the others.
std::vector<ListedSpirit> listSpirits();

/// An Information text, with the texts that it quotes filled in.
std::string informationText(std::string_view key);

void showNumber(Text& text, uint32_t number);
/// Without a sprite the image is hidden.
void showSprite(Image& image, AssetPtr<Sprite> sprite);
void showSprite(Image& image, R::Reference table, std::string_view key);
AssetPtr<Sprite> markOf(MagicType type);

/// Creates the dialog that the player has asked for, with the sound of that choice.
template <class Dialog>
Ref<Dialog> createChosenDialog(AbstractUIRoot& root, R::Dialog key) {
    R::playSE(R::SE::Common_Decide);
    return root.createDialog<Dialog>(key);
}

}  // namespace SpiritUi

}  // namespace vesper
