/*
 * Pins down the edge cases of the small helpers for numbers, random picks, time stamps, texts,
 * components and lists. Most expectations are plain calls with a fixed result. The tests that need
 * random numbers, stepped time, objects or the error log run on the engine fixture through the
 * alias `Util`, and the others run without an engine.
 */
#include "app/util/CollectionExtensions.h"
#include "app/util/CurveUtil.h"
#include "app/util/IntegerExtension.h"
#include "app/util/MathUtil.h"
#include "app/util/ObjectExtensions.h"
#include "app/util/ParameterAutoRecoverer.h"
#include "app/util/TimeUtil.h"
#include "assets/locale/LocaleDictionary.h"
#include "support/EngineTest.h"

namespace vesper {

namespace {

using Util = EngineTest;

TEST(Numbers, RoundHalfToEvenAndStopAtZero) {
    // Ties go to the even number: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(MathUtil::multiplyByPercentage(5, 50), 2);
    EXPECT_EQ(MathUtil::multiplyByPercentage(7, 50), 4);
    // Exactly 31.5, but the float factor is a little under 0.21.
    EXPECT_EQ(MathUtil::multiplyByPercentage(150, 21), 31);
    // The sum is rounded, not the share: 7.5 gives 8, while rounding 2.5 first would give 7.
    EXPECT_EQ(MathUtil::addPercentage(5U, 50), 8U);
    EXPECT_EQ(MathUtil::subtractPercentage(10U, 150), 0U);
    EXPECT_EQ(MathUtil::roundToUint(NAN), 0U);
    // When the bounds are the wrong way round, the last one wins.
    EXPECT_EQ(MathUtil::clamp(5, 10, 3), 3);
    EXPECT_EQ(MathUtil::calcRatio(5, 5, 9), 0);
    // Halfway along, the quadratic curve is at 0.25, so the value is 12.5, which rounds to the
    // even 12.
    EXPECT_EQ(CurveUtil::curve(10, 20, 0.5f, CurveType::QuadraticIn), 12);
    EXPECT_EQ(CurveUtil::curve(10U, 0U, 1.5f, CurveType::Linear), 0U);
    EXPECT_EQ(CurveUtil::curve(0.5f, CurveType::QuadraticOut), 0.75f);
    EXPECT_EQ(IntegerExtension::add(5, -4), 1U);
    EXPECT_EQ(IntegerExtension::add(5, INT32_MIN), 0U);
}

TEST_F(Util, WeightedPicksSkipWhatHasNoWeight) {
    const std::vector<float> weights = {-5, 1, 0, 1};
    // Only the weights at 1 and 3 count, for a total of 2. The draws 0 and 0.5 reach 0 and 1,
    // which still belong to index 1; 0.51 reaches 1.02 and so index 3.
    engine().random().script({0, 0.5f, 0.51f});
    // These three cannot succeed and must not draw a number, or the picks after them would get the
    // wrong ones from the script.
    EXPECT_EQ(MathUtil::nextTrialByWeight(std::vector<float>{0, -1}), -1);
    EXPECT_FALSE(MathUtil::nextTrial(0.0f));
    EXPECT_FALSE(MathUtil::nextTrialByPercentage(0));
    EXPECT_EQ(MathUtil::nextTrialByWeight(weights), 1);
    EXPECT_EQ(MathUtil::nextTrialByWeight(weights), 1);
    EXPECT_EQ(MathUtil::nextTrialByWeight(weights), 3);
    // Without a usable weight, or without elements, the given fallback 9 is returned.
    EXPECT_EQ(MathUtil::nextTrialByWeight(std::vector{1, 2}, [](int) { return 0; }, 9), 9);
    EXPECT_EQ(MathUtil::nextTrial(std::vector<int>(), 9), 9);
}

TEST_F(Util, RecoveryCarriesTheFraction) {
    uint32_t value = 0;
    Object::create("Gauge")->add<ParameterAutoRecoverer>()->setup([&] { return value; }, [&](uint32_t v) { value = v; },
                                                                  2, [] { return true; });
    // At 2 a second, a step of 0.3 seconds adds 0.6, so the exact totals are 0.6, 1.2 and 1.8,
    // which round to 1, 1 and 2. Rounding each step on its own would give 1, 2 and 3.
    for (const uint32_t expected : {1, 1, 2}) {
        step(1, 0.3);
        EXPECT_EQ(value, expected);
    }
}

TEST(Time, StampsCountFromYearOne) {
    constexpr int64_t unixEpoch = 621'355'968'000'000'000;
    // The first number is midnight of 29 February 2000 in Unix seconds, a leap day in a century
    // year, and 3723 seconds are 1:02:03.
    const int64_t stamp = unixEpoch + (951'782'400 + 3723) * TimeUtil::ticksPerSecond;
    const DateTime time = TimeUtil::toDateTime(stamp);
    EXPECT_EQ(std::tie(time.year, time.month, time.day, time.hour, time.minute, time.second),
              std::tuple(2000, 2, 29, 1, 2, 3));
    // Cuts the time of day off and keeps the stamp of midnight.
    EXPECT_EQ(TimeUtil::toDateTimestamp(stamp), stamp - 3723 * TimeUtil::ticksPerSecond);
    EXPECT_EQ(TimeUtil::toDateTime(TimeUtil::maxTimestamp).year, 9999);
    EXPECT_THROW(TimeUtil::toDateTime(-1), std::out_of_range);
    EXPECT_THROW(TimeUtil::toDateTime(TimeUtil::maxTimestamp + 1), std::out_of_range);
}

TEST_F(Util, FormatsByName) {
    // The odd keys show how a name is read: it runs from the first opening brace to the next
    // closing one, spaces included. "{{a}}" therefore asks for "{a" and leaves the second closing
    // brace in the text.
    const LocaleDictionary names{{"name", "Ann"}, {"n", 3}, {" a ", "spaced"}, {"{a", "open"}};
    const std::pair<const char*, const char*> cases[] = {
        {"Hi {name} x{n}!", "Hi Ann x3!"},
        {"{}", "{}"},
        {"a{b", "a{b"},
        {"x}y{n}", "x}y3"},
        {"{ a }", "spaced"},
        {"{{a}}", "open}"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(StringExtension::formatByName(text, names), expected);

    // An unknown name both throws and logs one error, unlike empty or unclosed braces, which stay
    // in the text.
    EXPECT_THROW(StringExtension::formatByName("{other}", names), std::out_of_range);
    EXPECT_EQ(takeErrors().size(), 1U);
}

TEST(Texts, TrimSplitAndGroup) {
    // The ideographic space is trimmed like the plain one, but the no-break space stays.
    EXPECT_EQ(StringExtension::TrimCustom("\u3000 あ\u00A0\t\r\n"), "あ\u00A0");
    EXPECT_EQ(StringExtension::TrimBom("\uFEFF\uFEFFabc"), "\uFEFFabc");
    // Empty pieces are kept. The line break must be matched whole although "\r" fits at the same
    // place, or the last piece would be "\n" instead of empty.
    EXPECT_EQ(StringExtension::Split("a::b\r\n", {":", "\r\n", "\r"}), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(IntegerExtension::toCommaSeparatedString(-123456), "-123,456");
    EXPECT_EQ(IntegerExtension::toCommaSeparatedString(1234567U), "1,234,567");
}

TEST_F(Util, AnInactiveObjectHasNoActiveComponentsBelowIt) {
    const Ref<Object> parent = Object::create("Parent");
    const auto own = parent->add<ParameterAutoRecoverer>();
    const auto below = Object::create("Child", parent)->add<ParameterAutoRecoverer>();
    using ComponentExtension::getComponentsInChildrenWithoutSelf;
    // The component that the search starts from sits on the parent and is left out of the result.
    EXPECT_EQ(getComponentsInChildrenWithoutSelf<ParameterAutoRecoverer>(*own), std::vector{below});
    parent->setActive(false);
    below->object().setActive(false);
    EXPECT_TRUE(getComponentsInChildrenWithoutSelf<ParameterAutoRecoverer>(*own).empty());
}

TEST(Collections, RunsAreSortedWhereTheyLie) {
    using namespace LinkedListExtension;
    std::list list{9, 5, 1, 4, 2, 0};
    // Sorts the two elements from 5 on and returns the position behind them, at 4, where the next
    // run starts. The 9 and the 0 outside the runs must not move.
    const auto second = insertSort(list, std::next(list.begin()), 2);
    EXPECT_EQ(*insertSort(list, second, 2, getComparison<int>(nullptr)), 0);
    EXPECT_EQ(list, (std::list{9, 1, 5, 2, 4, 0}));
    // Joins the neighbouring runs 1, 5 and 2, 4 in place and again returns the position behind
    // them.
    EXPECT_EQ(*merge(list, std::next(list.begin()), 2, std::next(list.begin(), 3), 2), 0);
    EXPECT_EQ(list, (std::list{9, 1, 2, 4, 5, 0}));

    // The result is empty but the argument keeps its elements, as the sort below still finds all
    // six.
    EXPECT_TRUE(toEmptyList(list).empty());
    Sort(list);
    EXPECT_EQ(list, (std::list{0, 1, 2, 4, 5, 9}));
}

TEST(Collections, SortsAreStable) {
    std::vector<int> values(200);
    for (int i = 0; i < 200; ++i) values[i] = i;
    const auto byLastDigit = [](int a, int b) { return a % 10 - b % 10; };
    const std::list<int> list =
        LinkedListExtension::toSortedLinkedList(std::list(values.begin(), values.end()), byLastDigit);
    ListExtension::stableSort(values, byLastDigit);

    // Each digit has 20 values, which must keep their rising order: position 21 holds 1 * 10 + 1 =
    // 11, the second value that ends in 1.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(values[i], i % 20 * 10 + i / 20);
    EXPECT_TRUE(std::ranges::equal(list, values));
}

}  // namespace

}  // namespace vesper
