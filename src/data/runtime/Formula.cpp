/*
 * Parses a formula on construction and evaluates it on demand; a failed parse is logged and leaves
 * `_expression` null, which later surfaces as an `ExpressionError` that `evaluate()` turns into 0
 * and `problem()` into its message.
 */
#include "data/runtime/Formula.h"

#include "app/util/MathUtil.h"
#include "engine/core/Log.h"

namespace vesper {

Formula::Formula(std::string text) : _text(std::move(text)) {
    try {
        // Reads the member, because the parameter has been moved from.
        _expression = CustomExpression::parse(_text);
    } catch (const ExpressionError& error) {
        logWarning("Cannot parse the formula '{}': {}", _text, error.what());
    }
}

uint32_t Formula::evaluate(const ICustomExpression::Values& values) const {
    try {
        return MathUtil::roundToUint(evaluateOrThrow(values));
    } catch (const ExpressionError& error) {
        logError("Cannot evaluate the formula '{}': {}", _text, error.what());
        return 0;
    }
}

std::optional<std::string> Formula::problem(const ICustomExpression::Values& values) const {
    try {
        evaluateOrThrow(values);
        return std::nullopt;
    } catch (const ExpressionError& error) {
        return error.what();
    }
}

// A default-made formula has no expression either, and throws here too.
float Formula::evaluateOrThrow(const ICustomExpression::Values& values) const {
    if (!_expression) throw ExpressionError("it does not parse");
    return _expression->evaluate(values);
}

}  // namespace vesper
