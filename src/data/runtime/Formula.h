#pragma once

#include "app/util/CustomExpression.h"

namespace vesper {

/// A table's formula, parsed once. `bake` refuses one that is broken; should one get past it, it gives 0 and logs
/// an error each time it is used.
class Formula {
public:
    Formula() = default;
    explicit Formula(std::string text);

    /// Rounded, and never below 0.
    uint32_t evaluate(const ICustomExpression::Values& values) const;
    /// Why the formula cannot be evaluated with `values`; none when it can.
    std::optional<std::string> problem(const ICustomExpression::Values& values) const;

private:
    float evaluateOrThrow(const ICustomExpression::Values& values) const;

    std::string _text;
    std::unique_ptr<ICustomExpression> _expression;
};

}  // namespace vesper
