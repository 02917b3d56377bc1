/*
 * Checks records that go to JSON and back, enum names, an ordered map and scripted random numbers.
 * A record lists its members in one method that serves both writing and reading, with hooks called
 * before the one and after the other. The sample records note their hooks in one shared list, so a
 * test that compares it has to clear it first.
 */
#include "engine/core/JsonFields.h"
#include "engine/core/Ordered.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace vesper {
namespace {

// The gap before Plum provides values that have no name.
enum class Fruit { Apple, Pear, Plum = 7 };

std::vector<std::string> hooks;

struct Inner {
    std::uint32_t count = 3;

    void fields(Fields& f) { f("count", count); }
    void beforeWrite() { hooks.emplace_back("write inner"); }
    void afterRead() { hooks.emplace_back("read inner"); }
};

struct Outer {
    std::int64_t ticks = 0;
    float ratio = 0.1f;
    Fruit fruit = Fruit::Pear;
    std::string name = "a\"é";
    std::vector<int> list{1, 2, 3};
    std::optional<int> maybe;
    Inner inner;

    // The order of the calls is the order in the JSON. Saves are matched by these names, so after
    // a renaming the old value is ignored and the default stays.
    void fields(Fields& f) {
        f("ticks", ticks);
        f("ratio", ratio);
        f("fruit", fruit);
        f("name", name);
        f("list", list);
        f("maybe", maybe);
        f("inner", inner);
    }
    void beforeWrite() { hooks.emplace_back("write outer"); }
    void afterRead() { hooks.emplace_back("read outer"); }
};

TEST(Fields, JsonKeepsOrderAndExactIntegersAndRunsHooksInOrder) {
    hooks.clear();
    // Doubles of this size lie 128 apart, so the final 1 survives only if the number stays an
    // integer throughout.
    Outer written{.ticks = 639'000'000'000'000'001};
    const std::string text = toJson(written).dump();
    EXPECT_EQ(text, R"({"ticks":639000000000000001,"ratio":0.1,"fruit":1,"name":"a\"é","list":[1,2,3],)"
                    R"("maybe":null,"inner":{"count":3}})");

    Outer read;
    ASSERT_TRUE(parseRecord(text, read));
    EXPECT_EQ(read.ticks, written.ticks);
    // The outer hook runs first on writing but last on reading, when the nested record is already
    // complete.
    EXPECT_EQ(hooks, (std::vector<std::string>{"write outer", "write inner", "read inner", "read outer"}));
}

TEST(Fields, ASaveOfAnotherShapeKeepsDefaultsAndSaturates) {
    Outer read;
    // The list is replaced rather than added to, while a name of the wrong type and absent fields
    // keep their defaults. Numbers out of range stop at the nearest limit, so -4 becomes 0 for an
    // unsigned count.
    ASSERT_TRUE(parseRecord(R"({"list":[9],"name":5,"ratio":1e300,"inner":{"count":-4},"unknown":1})", read));
    EXPECT_EQ(read.list, std::vector<int>{9});
    EXPECT_EQ(read.name, Outer().name);
    EXPECT_EQ(read.fruit, Fruit::Pear);
    EXPECT_EQ(read.ratio, std::numeric_limits<float>::max());
    EXPECT_EQ(read.inner.count, 0u);

    // Nesting this deep has to be refused, not followed until the stack runs out.
    const std::string deep = "{\"list\":" + std::string(5000, '[') + std::string(5000, ']') + "}";
    for (const std::string& text : {std::string(), std::string("[]"), std::string("{} x"), deep}) {
        EXPECT_FALSE(parseRecord(text, read)) << text.substr(0, 20);
    }
}

TEST(Enum, NamesComeFromTheDeclaration) {
    EXPECT_EQ(enumValues<Fruit>(), (std::vector{Fruit::Apple, Fruit::Pear, Fruit::Plum}));
    EXPECT_EQ(enumName(Fruit::Plum), "Plum");
    EXPECT_EQ(enumName(static_cast<Fruit>(2)), "");
    EXPECT_EQ(enumFromName<Fruit>("Pear"), Fruit::Pear);
    EXPECT_FALSE(enumFromName<Fruit>("pear"));
}

TEST(OrderedMap, KeepsInsertionOrderThroughErasingAndCopying) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    // An existing key keeps its place when set, but an erased one comes back at the end: c1a2b3
    // becomes c4a2b3, then c4b3, then c4b3a5.
    map.set("c", 4);
    map.eraseIf([](const std::string&, int value) { return value == 2; });
    map["a"] = 5;
    const auto copy = map;
    map.clear();

    std::string order;
    for (const auto& [key, value] : copy) order += key + std::to_string(value);
    EXPECT_EQ(order, "c4b3a5");
    EXPECT_EQ(copy.at(std::string_view("b")), 3);
}

TEST(Random, RangesExcludeTheirEndInEitherOrder) {
    Random random;
    const float almostOne = std::nextafter(1.f, 0.f);
    // The fractions are the two ends of [0, 1). With almost 1, range(2, 5) gives 4 and range(5, 2)
    // counts down from 5 to 3, so neither reaches its end.
    random.script({0, almostOne, almostOne, almostOne});
    EXPECT_EQ(random.range(2, 5), 2);
    EXPECT_EQ(random.range(2, 5), 4);
    EXPECT_EQ(random.range(5, 2), 3);
    EXPECT_EQ(random.range(3, 3), 3);
}

}  // namespace
}  // namespace vesper
