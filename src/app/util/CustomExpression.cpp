/*
 * Parses a formula into a flat list of nodes, operands before their operator, and evaluates that
 * list with a stack of floats. `parse` hands the tokens one by one to a `Parser`, which pushes
 * operands into its `Expression` at once and holds operators back, group by group, until their
 * priority lets them combine. `finish` applies what is left and moves the expression out, so it
 * comes last and only once. The result keeps no state between evaluations and can serve many sets
 * of values.
 */
#include "app/util/CustomExpression.h"

#include "app/util/DebugUtil.h"
#include "engine/core/Enum.h"

#include <cmath>

namespace vesper::CustomExpression {
namespace {

struct Value {
    float value;
};

struct Variable {
    std::string name;
};

/// Combines the two operands before it.
struct Subexpression {
    BinaryOperator op;
};

// The sign belongs to the finished term, so it is applied after a variable is looked up or an
// operator has run.
struct Node {
    std::variant<Value, Variable, Subexpression> term;
    bool negative = false;

    float withSign(float value) const { return negative ? -value : value; }
};

/// The tree, laid out operands first. Nothing walks it recursively, so no nesting is too deep for the stack.
class Expression final : public ICustomExpression {
public:
    size_t operandCount() const { return _operandCount; }

    void push(Node operand) {
        _nodes.push_back(std::move(operand));
        ++_operandCount;
    }

    // Joins the last two operands into one. Two constants are folded right away: for 2 * 3 both
    // nodes give way to a single 6. A constant as the last node is a whole operand by itself, so
    // the node before it ends the left one.
    void combine(BinaryOperator op) {
        requireOperands(2);
        --_operandCount;
        const std::optional<float> left = constantAt(_nodes.size() - 2);
        const std::optional<float> right = constantAt(_nodes.size() - 1);
        if (left && right) {
            _nodes.pop_back();
            _nodes.back() = {Value{calc(op, *left, *right)}};
        } else {
            _nodes.push_back({Subexpression{op}});
        }
    }

    // The last node is the root of the last operand, so this turns the sign of a whole group. It
    // needs at least one node, which `closeGroup` checks first.
    void turnSign() { _nodes.back().negative = !_nodes.back().negative; }

    void requireOperands(size_t count) const {
        if (_operandCount < count) throw ExpressionError("The formula lacks an operand.");
    }

    float evaluate(const Values& values) const override {
        std::vector<float> stack;
        for (const Node& node : _nodes) {
            if (const auto* constant = std::get_if<Value>(&node.term)) {
                stack.push_back(constant->value);
            } else if (const auto* variable = std::get_if<Variable>(&node.term)) {
                stack.push_back(lookUp(variable->name, values));
            } else {
                // The right operand was pushed last and comes off first; swapped, 8 - 2 would give
                // -6.
                const float right = stack.back();
                stack.pop_back();
                stack.back() = calc(std::get<Subexpression>(node.term).op, stack.back(), right);
            }
            stack.back() = node.withSign(stack.back());
        }
        return stack.back();
    }

private:
    static float lookUp(const std::string& name, const Values& values) {
        const auto found = values.find(name);
        if (found == values.end()) throw ExpressionError("The formula has no value for $" + name);
        return found->second;
    }

    std::optional<float> constantAt(size_t index) const {
        const auto* constant = std::get_if<Value>(&_nodes[index].term);
        return constant ? std::optional(_nodes[index].withSign(constant->value)) : std::nullopt;
    }

    std::vector<Node> _nodes;
    // How many values the nodes would leave on the stack; `evaluate` needs exactly one.
    size_t _operandCount = 0;
};

/// Takes the tokens in order. Each `take` answers false once the text is known to be no formula.
class Parser {
public:
    bool take(float number) { return takeOperand({Value{number}, _negative}); }
    bool take(const std::string& name) { return takeOperand({Variable{name.substr(1)}, _negative}); }
    bool take(Symbol symbol) { return symbol == Symbol::ParenLeft ? openGroup() : closeGroup(); }

    // An operator at the start of a group is its sign. Anywhere else it first applies the stronger
    // ones waiting: in 2 * 3 + 4 the plus makes 6 of the product, then waits for the 4.
    bool take(BinaryOperator op) {
        if (_atGroupStart) return takeSign(op);

        // Equal priorities group to the right; the stored formulas rely on it.
        applyOperatorsAbove(getPriority(op));
        _groups.back().operators.push_back(op);
        _negative = false;
        return true;
    }

    std::unique_ptr<ICustomExpression> finish() {
        for (; !_groups.empty(); _groups.pop_back()) applyOperatorsAbove(0);
        // An empty text leaves 0 operands, and 2 3 without an operator leaves 2.
        if (_expression.operandCount() != 1) {
            DebugUtil::errorFormat("Invalid Operand Count: {}", _expression.operandCount());
            return nullptr;
        }
        return std::make_unique<Expression>(std::move(_expression));
    }

private:
    struct Group {
        std::vector<BinaryOperator> operators;
        bool negative = false;
    };

    bool takeOperand(Node operand) {
        _expression.push(std::move(operand));
        _negative = false;
        _atGroupStart = false;
        return true;
    }

    // Only one sign fits here: in --3 the second minus counts as a binary operator and later
    // throws for want of an operand. A sign binds tighter than any operator, so -2 ^ 2 is 4.
    bool takeSign(BinaryOperator op) {
        if (!isSign(op)) {
            DebugUtil::errorFormat("Unexpected Sign: {}", enumName(op));
            return false;
        }
        _negative = op == BinaryOperator::Subtract;
        _atGroupStart = false;
        return true;
    }

    bool openGroup() {
        _groups.push_back({.operators = {}, .negative = _negative});
        _negative = false;
        _atGroupStart = true;
        return true;
    }

    bool closeGroup() {
        if (_atGroupStart) {
            DebugUtil::error("Empty between parens.");
            return false;
        }
        if (_groups.size() == 1) throw ExpressionError("The formula closes a group that is not open.");

        // Every operator's priority is above 0, so this empties the group before its sign is
        // applied: -(2 + 3) folds to 5, then is marked negative.
        applyOperatorsAbove(0);
        _expression.requireOperands(1);
        if (_groups.back().negative) _expression.turnSign();
        _groups.pop_back();
        _negative = false;
        return true;
    }

    void applyOperatorsAbove(int priority) {
        std::vector<BinaryOperator>& operators = _groups.back().operators;
        while (!operators.empty() && getPriority(operators.back()) > priority) {
            _expression.combine(operators.back());
            operators.pop_back();
        }
    }

    Expression _expression;
    // The first group stands for the whole text and cannot be closed by a parenthesis.
    std::vector<Group> _groups{Group{}};
    bool _negative = false;
    bool _atGroupStart = true;
};

}  // namespace

std::unique_ptr<ICustomExpression> parse(std::string_view text) {
    Parser parser;
    for (const Token& token : tokenize(text)) {
        if (!std::visit([&](const auto& value) { return parser.take(value); }, token)) return nullptr;
    }
    return parser.finish();
}

float evaluate(std::string_view text, const ICustomExpression::Values& values) {
    const auto expression = parse(text);
    if (!expression) throw ExpressionError("Not a formula: " + std::string(text));
    return expression->evaluate(values);
}

int getPriority(BinaryOperator op) {
    switch (op) {
        case BinaryOperator::Add:
        case BinaryOperator::Subtract: return 1;
        case BinaryOperator::Multiply:
        case BinaryOperator::Devide: return 2;
        case BinaryOperator::Power: return 3;
    }
    return 0;
}

bool isSign(BinaryOperator op) {
    return op == BinaryOperator::Add || op == BinaryOperator::Subtract;
}

// A division by zero does not throw: it gives infinity or NaN, as IEEE floats do.
float calc(BinaryOperator op, float left, float right) {
    switch (op) {
        case BinaryOperator::Add: return left + right;
        case BinaryOperator::Subtract: return left - right;
        case BinaryOperator::Multiply: return left * right;
        case BinaryOperator::Devide: return left / right;
        case BinaryOperator::Power: return std::pow(left, right);
    }
    DebugUtil::errorFormat("Unexpected Operator: {}", static_cast<int>(op));
    return 0;
}

}  // namespace vesper::CustomExpression
