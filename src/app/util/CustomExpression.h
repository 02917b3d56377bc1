#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vesper {

/// A formula that cannot be put together, or a variable without a value.
class ExpressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A parsed formula.
class ICustomExpression {
public:
    /// By variable name, without the "$".
    using Values = std::map<std::string, float, std::less<>>;

    virtual ~ICustomExpression() = default;

    /// Throws `ExpressionError` when `values` lacks a variable.
    virtual float evaluate(const Values& values) const = 0;
};

/// The balance formulas of the master data: numbers, `$variables`, + - * / ^ and parentheses, in 32-bit float.
/// Equal priorities group to the right (8 - 4 - 2 is 6), and a sign may only open the text or a group.
namespace CustomExpression {

constexpr char variablePrefix = '$';

enum class BinaryOperator { Add, Subtract, Multiply, Devide, Power };
enum class Symbol { ParenLeft, ParenRight };

/// A number, a variable with its prefix, an operator or a parenthesis.
using Token = std::variant<float, std::string, BinaryOperator, Symbol>;

/// Null for an empty formula or group, a misplaced first operator or operands left over. A missing operand, a stray
/// ")" or a malformed number throws `ExpressionError`.
std::unique_ptr<ICustomExpression> parse(std::string_view text);

/// Parses and evaluates in one go; a text that gives no expression throws.
float evaluate(std::string_view text, const ICustomExpression::Values& values);

/// Stops at the first character that has no place in a formula.
std::vector<Token> tokenize(std::string_view text);

int getPriority(BinaryOperator op);
bool isSign(BinaryOperator op);
float calc(BinaryOperator op, float left, float right);
std::optional<BinaryOperator> parseOperator(char c);
std::optional<Symbol> parseSymbol(char c);
bool isNumber(char c);
bool isValidIdentifier(char c);

}  // namespace CustomExpression

}  // namespace vesper
