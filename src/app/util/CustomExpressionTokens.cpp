/*
 * Cuts a formula into tokens from left to right, with no look at whether they make sense together.
 * `tokenize` tries the front of the text as operand, operator, parenthesis and space in turn, then
 * drops the bytes it used. An unknown character ends the list but keeps the tokens before it,
 * while a malformed number throws.
 */
#include "app/util/CustomExpression.h"
#include "app/util/DebugUtil.h"
#include "app/util/StringExtension.h"

#include <algorithm>
#include <charconv>

namespace vesper::CustomExpression {
namespace {

/// The number or variable that `text` starts with.
std::string_view leadingOperand(std::string_view text) {
    const bool number = isNumber(text.front());
    // A number takes in letters and dots too, so 2x or 1.2.3 stays in one piece for `toToken` to
    // refuse, and 1e5 is read as 100000.
    const auto belongs = [number](char c) { return isValidIdentifier(c) || (number && c == '.'); };
    // The search starts at the second character because the prefix is no identifier character and
    // would end it at once.
    return {text.begin(), std::find_if_not(text.begin() + 1, text.end(), belongs)};
}

Token toToken(std::string_view operand) {
    if (operand.front() == variablePrefix) return std::string(operand);

    float value = 0;
    const char* last = operand.data() + operand.size();
    const auto [end, error] = std::from_chars(operand.data(), last, value);
    // `from_chars` may stop early without an error, as at the x of 2x, so the end is checked too.
    if (error != std::errc() || end != last) throw ExpressionError("Not a number: " + std::string(operand));
    return value;
}

}  // namespace

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    // True just after an operand, where a prefix may not start another: $a$b stops at the second
    // $, but a space between them resets this.
    bool followsOperand = false;
    while (!text.empty()) {
        const char c = text.front();
        const bool startsOperand = isNumber(c) || (c == variablePrefix && !followsOperand);
        size_t length = 1;
        if (startsOperand) {
            const std::string_view operand = leadingOperand(text);
            tokens.push_back(toToken(operand));
            length = operand.size();
        } else if (const auto op = parseOperator(c)) {
            tokens.emplace_back(*op);
        } else if (const auto symbol = parseSymbol(c)) {
            tokens.emplace_back(*symbol);
        } else if (const size_t space = StringExtension::leadingSpaceBytes(text)) {
            length = space;
        } else {
            DebugUtil::error(isValidIdentifier(c) ? "Identifier must start with '$'."
                                                  : std::string("Invalid character: ") + c);
            break;
        }
        followsOperand = startsOperand;
        text.remove_prefix(length);
    }
    return tokens;
}

std::optional<BinaryOperator> parseOperator(char c) {
    switch (c) {
        case '+': return BinaryOperator::Add;
        case '-': return BinaryOperator::Subtract;
        case '*': return BinaryOperator::Multiply;
        case '/': return BinaryOperator::Devide;
        case '^': return BinaryOperator::Power;
        default: return std::nullopt;
    }
}

std::optional<Symbol> parseSymbol(char c) {
    switch (c) {
        case '(': return Symbol::ParenLeft;
        case ')': return Symbol::ParenRight;
        default: return std::nullopt;
    }
}

bool isNumber(char c) {
    return c >= '0' && c <= '9';
}

// Digits may also come first, so $1 is a variable.
bool isValidIdentifier(char c) {
    return isNumber(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

}  // namespace vesper::CustomExpression
