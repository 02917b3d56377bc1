/*
 * Reads an enum column as text, cleans it and resolves it to a number; when writing, only the text
 * is passed on.
 */
#include "data/master/EnumField.h"

#include "assets/AbstractMasterData.h"
#include "engine/core/Fields.h"

#include <fmt/format.h>

namespace vesper {

void AbstractEnumField::visit(Fields& f, const EnumTable& table, EnumLabels labels) {
    f.value(_text);
    if (!f.reading()) return;

    if (labels == EnumLabels::Dropped) {
        AbstractMasterData::unlabelValue(_text);
    } else {
        AbstractMasterData::trimAscii(_text);
    }
    _number = table.valueOf(_text);
    // An empty column is accepted and leaves the number unset, whereas an unknown name is refused.
    if (!_number && !empty()) f.refuse(fmt::format("'{}' is not one of {}", _text, fmt::join(table.names(), ", ")));
}

}  // namespace vesper
