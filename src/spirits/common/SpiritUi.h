#pragma once

#include "assets/GameEnums.h"
#include "ui/base/UiUtil.h"

namespace vesper {

class TextCustom;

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

AssetPtr<Sprite> markOf(MagicType type);

}  // namespace SpiritUi

}  // namespace vesper
