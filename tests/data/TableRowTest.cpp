/*
 * Checks single table rows apart from the DataManager, and the conversions between game enums.
 * Rows are parsed from JSON by read, which also runs their import step, and are then asked for
 * enums, text keys, curve values or random ranges. Random results are made repeatable by scripting
 * the numbers that the engine draws. The GameEnums tests need neither tables nor engine and so use
 * no fixture.
 */
#include "engine/core/JsonFields.h"
#include "support/DataTest.h"

#include <gmock/gmock.h>

namespace vesper {
namespace {

using testing::ElementsAre;

class TableRowTest : public DataTest {
protected:
    // Parsing alone leaves the raw values. onXmlDeserialized has to follow, because the trimming
    // and clamping tested here belong to the import. T needs that method.
    template <class T>
    static T read(std::string_view json) {
        T record;
        EXPECT_TRUE(parseRecord(json, record));
        record.onXmlDeserialized();
        return record;
    }

    /// The lowest and the highest value that `draw` can give.
    static std::pair<uint32_t, uint32_t> endsOf(const std::function<uint32_t()>& draw) {
        // Each call of draw must take exactly one number, the first for the low end and the second
        // for the high. 0.99999 stands for the top because a draw stays below 1.
        engine().random().script({0, 0.99999f});
        const uint32_t lowest = draw();
        return {lowest, draw()};
    }
};

// The text after the last colon counts, without the spaces around it. "Fire:" leaves nothing there
// and gives None, and so does "fire", as case matters.
TEST_F(TableRowTest, EnumColumnsDropLabelsAndMatchExactly) {
    const std::pair<std::string, ElementType> cases[] = {
        {"Fire", ElementType::Fire},  {"a:b:Fire", ElementType::Fire}, {" hot : Fire ", ElementType::Fire},
        {"Fire:", ElementType::None}, {"fire", ElementType::None},
    };
    for (const auto& [text, element] : cases) {
        EXPECT_EQ(read<EnemyMasterData>(R"({"elementString":")" + text + "\"}").element(), element) << text;
    }
    // What a failed lookup gives depends on the column: Invalid here, and an empty optional for a
    // missing bgm.
    EXPECT_EQ(read<StatusEffectLocaleMasterData>(R"({"typeString":"a:Poison"})").type(), StatusEffectType::Invalid);
    EXPECT_EQ(read<QuestMasterData>("{}").bgm(), std::nullopt);
}

TEST_F(TableRowTest, ImportingTrimsAndClampsNestedRows) {
    // The raw strings leave the escapes to the JSON parser. A link is split at line breaks, and
    // its pieces are trimmed and dropped when empty. The key also loses the wide space U+3000, and
    // levels are held within 1 to 99.
    const auto quests = read<QuestMasterDataContent>(
        R"({"dungeons": [{"link": " a \r\n\n b\n"}], "rounds": [{"key": "\u3000\tQ ", "level": {"min": 0, "max": 120}}]})");
    EXPECT_THAT(quests.dungeons[0].linkKeys(), ElementsAre("a", "b"));
    EXPECT_EQ(quests.rounds[0].key, "Q");
    EXPECT_EQ(std::pair(quests.rounds[0].level.min, quests.rounds[0].level.max), std::pair(1U, 99U));
    EXPECT_EQ(read<EnemyMasterDataList>(R"({"specs": [{}]})").specs[0].hp.min, 1);
    EXPECT_THAT(read<QuestEventMasterData>(R"({"key": "e01", "text": "3\n4"})").textKeys(),
                ElementsAre("e01/Text/3", "e01/Text/4"));
}

// A quarter of the way from 10 to 20 is 12.5, which rounds to the even 12. At half way QuadraticIn
// covers 0.25 and gives 12.5 as well, while QuadraticOut covers 0.75, and 17.5 becomes 18. A max
// below min counts as min, and results stay within 1 to 99.
TEST_F(TableRowTest, CurvesRoundHalfToEvenAndNeverFall) {
    const struct {
        const char* json;
        float ratio;
        uint32_t value;
    } cases[] = {
        {R"({"min": 10, "max": 20})", 0.25f, 12},
        {R"({"min": 10, "max": 20, "curveString": "QuadraticIn"})", 0.5f, 12},
        {R"({"min": 10, "max": 20, "curveString": "QuadraticOut"})", 0.5f, 18},
        {R"({"min": 10, "max": 5})", 1, 10},
        {R"({"min": 0, "max": 500})", 0, 1},
        {R"({"min": 0, "max": 500})", 1, 99},
    };
    for (const auto& c : cases) EXPECT_EQ(read<BattleCurveParam>(c.json).getValue(c.ratio), c.value) << c.json;
    EXPECT_EQ(read<PositiveFloatCurveParam>(R"({"min": -3})").getValue(0), 0);
}

TEST_F(TableRowTest, RandomParametersReachBothEnds) {
    // The range follows the line through both points, even beyond them: 60 gets 2 + 0.5 * 10 = 7,
    // and 210 gets 22. For 0 it is 1, and the low end of -1 is raised to 0.
    const auto spread = read<LinearRandomRangeParam>(R"({"value1": 10, "range1": 2, "value2": 110, "range2": 12})");
    const uint32_t cases[][3] = {{60, 53, 67}, {0, 0, 1}, {210, 188, 232}};
    for (const auto& [value, low, high] : cases)
        EXPECT_EQ(endsOf([&] { return spread.apply(value); }), std::pair(low, high));

    const auto level = read<RandomLevelParam>(R"({"min": 5, "max": 3})");
    EXPECT_EQ(endsOf([&] { return level.getNext(); }), std::pair(5U, 5U));
}

// Each level needs 10 percent more than the one before, so level 5 needs 100 * 1.1^3 = 133.1,
// rounded to 133. The first level and levels above 99 need nothing.
TEST_F(TableRowTest, ExperienceGrowsByItsRatioUpToTheTopLevel) {
    const auto exp = read<ExpParam>(R"({"baseValue": 100, "ratio": 10})");
    const std::pair<uint32_t, uint32_t> cases[] = {{1, 0}, {2, 100}, {3, 110}, {5, 133}, {100, 0}};
    for (const auto& [level, required] : cases) EXPECT_EQ(exp.getRequiredExpTo(level, 1, 99), required) << level;
}

TEST(GameEnums, ElementsBeatEachOther) {
    using enum ElementType;
    EXPECT_EQ(ElementTypeExtension::getRelation(Water, Fire), ElementRelation::Advantage);
    EXPECT_EQ(ElementTypeExtension::getRelation(Fire, Water), ElementRelation::Disadvantage);
    // Light and Dark have the advantage over each other, so the relation cannot be found by
    // reversing the opposite case.
    EXPECT_EQ(ElementTypeExtension::getRelation(Light, Dark), ElementRelation::Advantage);
    EXPECT_EQ(ElementTypeExtension::getRelation(Dark, Light), ElementRelation::Advantage);
    EXPECT_EQ(ElementTypeExtension::getRelation(None, None), ElementRelation::Normal);
}

// The way from a spirit to its event character and back must return the same value, so a new
// MagicType needs a counterpart there. The counts below change whenever a face or balloon command
// is added.
TEST(GameEnums, EveryFamilyMapsByName) {
    for (const MagicType type : enumValues<MagicType>()) {
        EXPECT_EQ(EventCharacterTypeExtension::toMagic(MagicTypeExtension::toEventCharacter(type)), type);
    }
    const auto& commands = enumValues<EventType>();
    EXPECT_EQ(std::ranges::count_if(commands, EventTypeExtension::isFace), 5);
    EXPECT_EQ(std::ranges::count_if(commands, EventTypeExtension::isBalloon), 17);
    EXPECT_EQ(EventTypeExtension::toEmotion(EventType::Balloon_Sad), EmotionType::Sad);
}

}  // namespace

}  // namespace vesper
