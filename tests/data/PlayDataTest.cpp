/*
 * Tests the player's record, the record of a dungeon run and the containers they are built from:
 * their exact stored JSON, the repair of bad input on reading, and the arithmetic of experience,
 * motivation, likability and counts. The fixture loads small tables first, since reading checks
 * keys against them. Time is moved by passSeconds, so motivation can be worked out to the second.
 * Many inputs sit at the ends of the integer ranges, where a plain sum would wrap.
 */
#include "engine/core/JsonFields.h"
#include "support/DataTest.h"

#include <gmock/gmock.h>

namespace vesper {
namespace {

using testing::ElementsAre;

class PlayDataTest : public DataTest {
protected:
    PlayDataTest() {
        // Q, Bun and Moth are the only keys the tables know, so a key such as "Gone" counts as
        // stale. Likability levels 1 to 6 need 100 points each, and those from 7 on need 200.
        loadTables({
            {Table::Quest, "quests: [{key: Q}]"},
            {Table::Present, "presents: [{key: Bun}]"},
            {Table::Enemy, "enemies: [{key: Moth}]"},
            {Table::MagicSpec, "likabilityLevelList: [{baseLevel: 1, maxPoint: 100}, {baseLevel: 7, maxPoint: 200}]"},
        });
    }

    template <class T>
    static std::unique_ptr<T> read(std::string_view json) {
        // A failed parse is reported but does not stop the test, so the caller still gets a
        // record, perhaps half filled.
        auto record = std::make_unique<T>();
        EXPECT_TRUE(parseRecord(json, *record));
        return record;
    }
};

TEST_F(PlayDataTest, StoredFormOfANewPlayer) {
    playData().addTarot(TarotType::TheHangetMan, 2);
    playData().questCompletions().update("Q", true).completeMission(3);
    playData().readInformations().add("news/1");
    // The dump is compared as text, so the order and spelling of the fields are part of the
    // format. Tarots are keyed by number, and mission 3 is stored as 4.
    EXPECT_EQ(toJson(playData()).dump(),
              R"({"_version":0,"_isNewData":true,"_money":0,"_level":1,"_exp":0,"_motivation":10,"_lastTimeStamp":0,)"
              R"("_magics":{"_magics":[{"_typeString":"Meteor","_costumeString":"Normal","_enabled":true,)"
              R"("_requireMessageOnJoin":false,"_likabilityLevel":1,"_likabilityPoint":0}],)"
              R"("_parties":[{"_magics":["Meteor"]},{"_magics":[]},{"_magics":[]}],"_currentPartyIndex":0},)"
              R"("_presents":{"_entries":[]},)"
              R"("_questCompletions":{"_entries":[{"key":"Q","value":{"_completed":true,"_missions":4}}]},)"
              R"("_eventSkippedQuests":{"_entries":[]},"_tarots":{"_entries":[{"key":13,"value":2}]},)"
              R"("_productKeys":{"_entries":[]},"_readInformations":{"_entries":["news/1"]},)"
              R"("_tutorial":{"finished":false},"_stats":{"_totalPlayTime":0,"_totalBedCount":0,"_tarotCount":0}})");
}

TEST_F(PlayDataTest, StoredFormOfARun) {
    // Odd spellings such as "_tenstion" are field names in stored runs; correcting one would lose
    // that value from existing saves.
    const std::string json =
        R"({"_version":0,"_questKey":"Q","_progress":2,"_skipped":false,"_completed":false,"_money":7,"_exp":8,)"
        R"("_status":{"_hp":30,"_statusEffects":{"_history":[)"
        R"({"_master":{"typeString":"Poison","duration":10,"value":3},"_remainingTime":2.5}]},)"
        R"("_revived":true,"_mp":4,"_union":5,"_magics":[{"_typeString":"Fire","_tenstion":3}]},)"
        R"("_stats":{"_activityCounter":{"magic":1,"union":2,"coolDown":3},)"
        R"("_tensionCounter":{"_entries":[{"key":4,"value":2}]},)"
        R"("_hitCounter":{"magicHit":1,"magicMiss":2,"attackCritical":3,"attackUncritical":4,"advantageMagic":5},)"
        R"("_playerTotalDamage":{"hp":9,"hpCount":1},"_playerTotalHeal":{"hp":8,"hpCount":2},)"
        R"("_maxActionDamage":{"wand":6,"union":7},"_playerStatusEffectCounter":{"buff":1,"debuff":2},)"
        R"("_enemyStatusEffectCounter":{"buff":3,"debuff":4},"_sentPoison":true,)"
        R"("_bossFinish":{"union":true,"advantageUnion":false,"poison":false,"maxTension":true},)"
        R"("_likability":{"addition":1},"_magics":{"_values":[{"damage":50,"_typeString":"Fire"}]},)"
        R"("_enemies":{"_values":[{"kill":2,"_key":"Moth"}]}}})";
    const auto run = read<DungeonPlayData>(json);
    // Each field has to survive reading and writing, so a field left out on either side shows up
    // here.
    EXPECT_EQ(toJson(*run).dump(), json);
    EXPECT_EQ(run->quest()->key(), "Q");
    EXPECT_TRUE(run->status()->isOnlyMaleMagics());
    // Invalid stands for all categories together: 1 + 2 for the player and 3 + 4 for the enemies.
    EXPECT_EQ(run->stats().getStatusEffectTotalCount(StatusEffectCategory::Invalid), 10);
    // The stored count for tension 4 goes from 2 to 3. Tension ends at 4, so 5 is not counted and
    // gives 0.
    EXPECT_EQ(run->stats().addTensionCount(4), 3);
    EXPECT_EQ(run->stats().addTensionCount(5), 0);
}

TEST_F(PlayDataTest, ReadingAPlayerRepairsIt) {
    // Values beyond a limit are cut to it, and entries that are null, unknown or out of range are
    // dropped one by one without failing the whole read.
    const auto player = read<PlayData>(R"({
        "_money": 100000, "_level": 120, "_exp": 5, "_motivation": 4294967295, "_lastTimeStamp": 9223372036854775807,
        "_presents": {"_entries": [{"key": "Bun", "value": 1}, null, {"key": "Gone", "value": 1}, {"key": "Bun", "value": 500}]},
        "_questCompletions": {"_entries": [{"key": "Gone"}, {"key": "Q"}]},
        "_readInformations": {"_entries": ["a", "b", "a"]},
        "_tarots": {"_entries": [{"key": 23, "value": 1}, {"key": 1, "value": 0}, {"key": 2, "value": 500}]},
        "_magics": {"_currentPartyIndex": 7, "_parties": [{"_magics": ["Fire", "Water", "Wind"]}], "_magics": [
            null, {"_typeString": "Mud"}, {"_typeString": "Water", "_enabled": false},
            {"_typeString": "Fire", "_costumeString": "Rags", "_likabilityLevel": 4000000000}]}})");
    // Level 120 becomes 99, and at the top level no experience is kept, so the 5 points go too.
    EXPECT_EQ(std::tuple(player->money(), player->level(), player->exp()), std::tuple(99999U, 99U, 0U));
    EXPECT_EQ(player->lastMotivation(), 10);
    // A stamp far in the future must count as no time passed, not as a negative or overflowing
    // span.
    EXPECT_EQ(player->elapsedTime().count(), 0);
    // The repeated key ends as one entry, held at the limit of 99.
    EXPECT_THAT(player->presents(), ElementsAre(testing::Pair("Bun", 99)));
    // Key 23 is no tarot and key 1 has a count of 0, so both go; key 2 is cut from 500 to 99.
    EXPECT_THAT(player->tarots(), ElementsAre(testing::Pair(TarotType::TheMagician, 99)));
    EXPECT_EQ(player->questCompletions().size(), 1);
    EXPECT_EQ(player->readInformations().size(), 2);

    using enum MagicType;
    // Meteor is not in the input and is added on reading, so a player is never left without it.
    // Water is kept out because it is disabled.
    EXPECT_THAT(player->magics().enabledMagicTypes(), ElementsAre(Fire, Meteor));
    // Water is disabled and Wind was never joined, so their places read as Invalid.
    EXPECT_THAT(player->magics().getParty(0).types(), ElementsAre(Fire, Invalid, Invalid));
    // Index 7 is cut to the last of the three parties.
    EXPECT_EQ(player->magics().currentPartyIndex(), 2);
    EXPECT_EQ(player->getMagic(Fire)->costume(), CostumeType::Normal);
    EXPECT_EQ(player->getMagic(Fire)->likabilityLevel(), 99);

    // The lowest possible stamp makes the elapsed time as long as it can be; subtracting it
    // plainly would overflow.
    const auto early = read<PlayData>(R"({"_level": 0, "_lastTimeStamp": -9223372036854775808})");
    EXPECT_EQ(early->level(), 1);
    EXPECT_EQ(early->motivation(), 10);
}

TEST_F(PlayDataTest, ReadingARunDropsWhatTheTablesLack) {
    const auto run = read<DungeonPlayData>(R"({
        "_status": {"_magics": [null, {"_typeString": "Fire", "_tenstion": 9}], "_statusEffects": {"_history": [
            {"_master": {"typeString": "Poison", "value": 1}}, {"_master": {"typeString": "Hiccups"}},
            {"_master": {"typeString": "Poison", "value": 2}}]}},
        "_stats": {"_magics": {"_values": [{"_typeString": "Mud"}]},
                   "_enemies": {"_values": [{"kill": 5, "_key": "Gone"}, {"kill": 1, "_key": "Moth"}]}}})");
    // The five kills belong to an enemy that the table lacks, so only the one for Moth counts.
    EXPECT_EQ(run->stats().getTotalEnemyKillCount(), 1);
    EXPECT_TRUE(run->stats().magics().empty());
    // Hiccups is unknown, and of the two Poison entries the later one wins, with value 2.
    ASSERT_EQ(run->status()->statusEffects().entries.size(), 1);
    EXPECT_EQ(run->status()->statusEffects().entries[0]->master().value, 2);

    // The null before Fire is dropped, which moves Fire to index 0.
    MagicStatusLocalData& fire = *run->status()->magics().at(0);
    // Tension is held between 0 and 4, both on reading (9 becomes 4) and on adding (4 - 5 becomes
    // 0).
    EXPECT_EQ(fire.tension(), 4);
    fire.addTension(-5);
    EXPECT_EQ(fire.tension(), 0);
}

TEST_F(PlayDataTest, ExperienceCarriesAcrossLevelsUpToTheTop) {
    PlayData& player = playData();
    // Levels 1, 2 and 3 cost 100, 110 and 121, so 338 points lead to level 4 with 7 left over.
    player.setExp(100 + 110 + 121 + 7);
    EXPECT_TRUE(player.processExp());
    EXPECT_EQ(std::pair(player.level(), player.exp()), std::pair(4U, 7U));
    // The result tells whether a level was gained; 7 points are not enough for another.
    EXPECT_FALSE(player.processExp());
    // Even the largest amount ends at level 99, and what is left over is thrown away.
    player.setExp(UINT32_MAX);
    player.processExp();
    EXPECT_EQ(std::pair(player.level(), player.exp()), std::pair(99U, 0U));
}

TEST_F(PlayDataTest, MotivationComesBackWithTheWallClock) {
    PlayData& player = playData();
    player.setMotivation(4);
    passSeconds(1500);
    // A point comes back every 600 s, so 1500 s give two points and leave 300 s towards the third.
    EXPECT_EQ(player.motivation(), 6);
    // Four points are missing from the full 10: 4 * 600 less the 300 s already waited.
    EXPECT_EQ(player.restFullMotivationHealTimeSecs(), 2100);
    player.setMotivation(5);
    // Setting the motivation keeps the time already waited; otherwise a full 600 s would be left
    // here.
    EXPECT_EQ(player.restNextMotivationHealTimeSecs(), 300);
    passSeconds(300);
    EXPECT_EQ(player.motivation(), 6);
    EXPECT_EQ(player.restNextMotivationHealTimeSecs(), 600);
}

TEST_F(PlayDataTest, AClockSetBackNeitherTakesNorGivesMotivation) {
    PlayData& player = playData();
    player.setMotivation(4);
    passSeconds(1500);
    ASSERT_EQ(player.motivation(), 6);
    // To a time after the stamp, and then to one before it.
    for (const double seconds : {-1000, -86400}) {
        // Going back 1000 s lands 500 s after the stamp, and a day more lands before it. In both
        // cases the two points gained and the 300 s waited must stand.
        passSeconds(seconds);
        EXPECT_EQ(player.restNextMotivationHealTimeSecs(), 300) << seconds;
        EXPECT_EQ(player.motivation(), 6) << seconds;
    }
    // Counting resumes from the clock as it now is, so the 300 s that were left bring the next
    // point.
    passSeconds(300);
    EXPECT_EQ(player.motivation(), 7);

    passSeconds(-86400);
    dataManager().save();
    ASSERT_TRUE(dataManager().load());
    // The stored base is still 4, yet the three points gained come back after loading, although
    // the clock went back a day before the save.
    EXPECT_EQ(std::pair(playData().lastMotivation(), playData().motivation()), std::pair(4U, 7U));
}

TEST_F(PlayDataTest, MotivationNeitherWrapsNorDividesByZero) {
    for (const char* table : {"system: {motivationHealInterval: 1}", "system: {motivationHealInterval: 0}"}) {
        loadTables({{Table::System, table}});
        playData().setMotivation(3);
        // At one point a second, 5e9 is more than 32 bits hold and would wrap to 705032704 if cut,
        // so the gain must be limited before it is narrowed. An interval of 0 must fill up the
        // motivation without a division.
        passSeconds(5e9);
        EXPECT_EQ(playData().motivation(), 10) << table;
        EXPECT_EQ(playData().restNextMotivationHealTimeSecs(), 0) << table;
    }
}

TEST_F(PlayDataTest, LikabilityCarriesAndBorrows) {
    // A result holds the level, the points within it and the points that level needs. From level 5
    // with 90, adding 210 makes 300: levels 5 and 6 take 100 each, which leaves 100 of 200 at
    // level 7. From level 8 with 0, taking 300 borrows 200 from level 7 and 100 from level 6,
    // which ends at 0. Level 1 stops at 0 points and level 99 at a full 200.
    const struct {
        uint32_t level, point;
        int added;
        MagicLocalData::LikabilityResult result;
    } cases[] = {
        {5, 90, 30, {6, 20, 100}},       {5, 90, 210, {7, 100, 200}},        {5, 10, -30, {4, 80, 100}},
        {8, 0, -300, {6, 0, 100}},       {1, 10, -30, {1, 0, 100}},          {99, 190, 30, {99, 200, 200}},
        {50, 0, INT32_MIN, {1, 0, 100}}, {1, UINT32_MAX, 1, {99, 200, 200}},
    };
    for (const auto& c : cases) {
        MagicLocalData magic(MagicType::Fire);
        magic.setLikabilityLevel(c.level);
        magic.setLikabilityPoint(c.point);
        // The trial must leave the record as it was, since the real call below starts from the
        // same level and points.
        EXPECT_EQ(magic.testAddLikabilityPoint(c.added), c.result) << c.level << " " << c.added;
        // Levels are unsigned, so both are cast before subtracting; a loss of levels has to come
        // out negative.
        EXPECT_EQ(magic.addLikabilityPoint(c.added), static_cast<int>(c.result.level) - static_cast<int>(c.level));
    }
}

TEST_F(PlayDataTest, SpiritsKeepTheirRecordsWhenReordered) {
    using enum MagicType;
    MagicContainer& magics = playData().magics();
    const MagicLocalData* wind = playData().joinMagic(Wind);
    playData().joinMagic(Fire);
    // Meteor, Wind, Fire becomes Fire, Wind, Meteor. The next swap changes nothing, because Time
    // has not joined.
    magics.swap(Meteor, Fire);
    magics.swap(Meteor, Time);
    EXPECT_THAT(magics.enabledMagicTypes(), ElementsAre(Fire, Wind, Meteor));
    magics.sort();
    // Index -1 counts from the end. The same pointer shows that sorting moves no records, so
    // pointers held elsewhere stay good.
    EXPECT_EQ(magics[-1], wind);

    // A given Invalid keeps its place as a gap, while Time, which has not joined, is left out and
    // Wind moves up.
    magics.currentParty().setTypes({Meteor, Invalid, Time, Wind});
    EXPECT_THAT(magics.currentParty().types(), ElementsAre(Meteor, Invalid, Wind));
    // Removing a spirit also takes it out of the party. The count skips the gap, so only Meteor is
    // left.
    magics.remove(Wind);
    EXPECT_EQ(magics.currentParty().count(), 1);
}

TEST_F(PlayDataTest, CountsStayWithinTheirLimits) {
    PlayData& player = playData();
    player.addTarot(TarotType::TheFool, 1);
    player.addTarot(TarotType::TheSun, 4);
    // 4 + UINT32_MAX would wrap to 3; the sum stops at 99 instead.
    player.addTarot(TarotType::TheSun, UINT32_MAX);
    // One of each tarot is used up: the single Fool disappears from the list and the Sun falls to
    // 98.
    player.consumeTarots();
    EXPECT_THAT(player.tarots(), ElementsAre(testing::Pair(TarotType::TheSun, 98)));

    player.presents().increment("Bun", 2);
    EXPECT_EQ(player.presents().increment("Bun", UINT32_MAX), 99);
    // Taking more than there are stops at 0, and an entry that reaches 0 is removed.
    EXPECT_EQ(player.presents().decrement("Bun", 100), 0);
    EXPECT_TRUE(player.presents().empty());

    complete("Q");
    // A completed quest stays completed when a later run fails; only the third argument lets false
    // overwrite it.
    EXPECT_TRUE(player.questCompletions().update("Q", false).completed());
    EXPECT_FALSE(player.questCompletions().update("Q", false, true).completed());
    player.questCompletions().update("", true);
    EXPECT_EQ(player.questCompletions().size(), 1);
}

TEST(SerializableContainers, AListKeepsOrderAndRepeats) {
    SerializableLinkedList<int> list;
    ASSERT_TRUE(parseRecord(R"({"_entries": [2, null, 1, 2]})", list));
    // Only the first match goes and the null was skipped on reading, so 2, 1, 2 becomes 1, 2.
    EXPECT_TRUE(list.remove(2));
    EXPECT_EQ(toJson(list).dump(), R"({"_entries":[1,2]})");
}

TEST(SerializableContainers, APairMatchesOnlyWithItsValue) {
    StringIntDictionary dictionary;
    dictionary.add("a", -1);
    // Adding never replaces: a second value for the same key throws, and the -1 stays, as the
    // removals below show.
    EXPECT_THROW(dictionary.add("a", 2), std::invalid_argument);
    EXPECT_FALSE(dictionary.removePair("a", 2));
    EXPECT_TRUE(dictionary.removePair("a", -1));
}

}  // namespace

}  // namespace vesper
