#pragma once

#include "engine/core/Enum.h"

#include <optional>
#include <string>

namespace vesper {

class Fields;

/// Whether a column's text may be written "label:Value".
enum class EnumLabels { Dropped, NotAllowed };

/// What every `EnumField` shares, whatever its enum.
class AbstractEnumField {
public:
    const std::string& text() const { return _text; }
    /// True when the column was left out, which several tables read as "same as the row above".
    bool empty() const { return _text.empty(); }

protected:
    void visit(Fields& f, const EnumTable& table, EnumLabels labels);

    std::string _text;
    std::optional<int> _number;
};

/// A column that holds an enum value by name. `bake` refuses a name that the enum does not have.
template <class E, EnumLabels Labels = EnumLabels::Dropped>
class EnumField : public AbstractEnumField {
public:
    /// None when the text names no value.
    std::optional<E> optional() const { return _number ? std::optional(static_cast<E>(*_number)) : std::nullopt; }
    /// The enum's first value when the text names none.
    E value() const { return optional().value_or(E{}); }

    EnumField& operator=(E value) {
        _text = enumName(value);
        _number = static_cast<int>(value);
        return *this;
    }

    void visit(Fields& f) { AbstractEnumField::visit(f, EnumTable::of<E>(), Labels); }
};

}  // namespace vesper
