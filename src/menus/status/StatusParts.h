#pragma once

#include "engine/core/Fields.h"
#include "ui/base/AbstractUIComponent.h"

#include <string>
#include <vector>

namespace vesper {

class TextCustom;
enum class EventCharacterType;

/// A figure of a status dialog, which is restyled when it has changed.
struct ParameterText {
    Ref<TextCustom> text;

    void setText(std::string value) const;
    void changeStyle(Color color, bool useOutline) const;
    void fields(Fields& f);
};

/// Of rows in ascending `baseLevel`, the last that `level` has reached; null below the first.
template <class Row>
const Row* findRowForLevel(const std::vector<const Row*>& rows, uint32_t level) {
    const Row* reached = nullptr;
    for (const Row* row : rows) {
        if (row->baseLevel > level) break;
        reached = row;
    }
    return reached;
}

/// A Profile text, with the texts that it quotes filled in.
std::string profileText(std::string_view key);

/// What the zoom button of a status dialog does.
void openCharacterPreview(AbstractUIComponent& dialog, EventCharacterType type);

}  // namespace vesper
