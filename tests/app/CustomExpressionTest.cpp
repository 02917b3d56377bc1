/*
 * Checks the formula evaluator on texts with `$` variables, by comparing results exactly. Good
 * formulas come first, then those that are cut short or closed for the writer, then those that
 * fail. The last case nests very deeply.
 */
#include "app/util/CustomExpression.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vesper {

namespace {

const ICustomExpression::Values values = {{"a", 2}, {"b", 3}, {"level", 5}, {"", 9}};

float evaluate(std::string_view text) {
    return CustomExpression::evaluate(text, values);
}

// Powers group from the right, so 2 ^ 3 ^ 2 is 2 ^ 9 = 512. A leading sign binds tighter than the
// power: -2 ^ 2 is 4.
TEST(Formula, GroupsAndSigns) {
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"1 + 2 * 3", 7},
        {"( 1 + 2 ) * 3", 9},
        {"7/2", 3.5},
        {"8 - 4 - 2", 6},
        {"8 / 4 * 2", 1},
        {"10 - 2 * 2 + 1", 5},
        {"2 * 3 - 1", 5},
        {"2 ^ 3 ^ 2", 512},
        {"-2 ^ 2", 4},
        {"-(2 ^ 2)", -4},
        {"-(-(2))", 2},
        {"2 * (-3)", -6},
        {"-$a * $b", -6},
        {"-($a - $b) * 4", 4},
        {"$a * 2 - 3 * 4", -8},
        {"$level * 10 + 100", 150},
        {"1.5\u3000* 2", 3},
        {"1e3", 1000},
        {"$", 9},
        {"1 / 0", INFINITY},
    };
    for (const auto& c : cases) EXPECT_EQ(evaluate(c.text), c.value) << c.text;
    EXPECT_TRUE(std::isnan(evaluate("(-8) ^ (1 / 3)")));
}

// Reading stops at the bad character and keeps what came before: "2 + 3 % 4" gives 2 + 3 = 5.
TEST(Formula, ABadCharacterCutsItShortAndOpenGroupsClose) {
    const struct {
        const char* text;
        float value;
    } cases[] = {{"2 * 3 x", 6}, {"2 + 3 % 4", 5}, {"$a.b", 2}, {"$a$b", 2}, {"(2 + 3", 5}, {"-(2 + 3", 5}};
    for (const auto& c : cases) EXPECT_EQ(evaluate(c.text), c.value) << c.text;
}

TEST(Formula, MalformedTextsGiveNothingOrThrow) {
    for (const char* text : {"", "1 2", "2 (3)", "()", ")", "* 2", "-"}) {
        EXPECT_EQ(CustomExpression::parse(text), nullptr) << text;
    }
    for (const char* text : {"2 * -3", "2 +", "2 )", "(-)", "2a", "1.2.3", "1e99"}) {
        EXPECT_THROW(CustomExpression::parse(text), ExpressionError) << text;
    }
    EXPECT_THROW(evaluate("$unknown"), ExpressionError);
    // `parse` returns null for this text, which `evaluate` turns into an error.
    EXPECT_THROW(evaluate(""), ExpressionError);
}

TEST(Formula, DeepNestingDoesNotOverflowTheStack) {
    constexpr int depth = 100'000;
    std::string text;
    for (int i = 0; i < depth; ++i) text += "$a+(";
    // Every level adds 2, which makes 200000, a whole number that a float holds exactly. Recursion
    // for each level could exhaust the stack here.
    EXPECT_EQ(evaluate(text + "0" + std::string(depth, ')')), 2 * depth);
}

}  // namespace

}  // namespace vesper
