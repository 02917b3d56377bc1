/*
 * Checks the data behind the quest screens and the geometry of the links on the world map. The
 * quest tests load small tables written for them and call the dialogs' static functions, so no
 * dialog is opened. In those tables a row without a key belongs to the key of the row above it.
 * The link test places real objects and compares positions in world space.
 */
#include "assets/R.h"
#include "menus/map/WorldMapSymbols.h"
#include "menus/quests/QuestBattleDetailDialog.h"
#include "menus/quests/QuestResultDialog.h"
#include "support/DataTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace vesper {
namespace {

using testing::ElementsAre;

class QuestMenusTest : public DataTest {
protected:
    static std::vector<std::string> enemiesOf(std::string_view questKey) {
        std::vector<std::string> lines;
        for (const auto& row : QuestBattleDetailDialog::listEnemies(*dataManager().quests().find(questKey))) {
            const RandomLevelParam& levels = row.enemy.levelParam;
            // Gives lines such as "Frog 3-9" or "Frog 12-12 boss".
            lines.push_back(fmt::format("{} {}-{}{}", row.enemy.data->key(), levels.getMin(), levels.getMax(),
                                        row.isBoss ? " boss" : ""));
        }
        return lines;
    }
};

TEST_F(QuestMenusTest, TheBattleDetailListsEachEnemyOnceAndTheBossApart) {
    loadTables({{Table::Enemy, "enemies: [{key: Frog}, {key: Moth}, {key: Snail}]"}, {Table::Quest, R"(
dungeons: [{key: Pond}]
quests: [{key: fixed, dungeon: Pond}, {key: random, dungeon: Pond}, {key: story, dungeon: Pond}]
rounds:
  - {key: fixed, enemy: Frog, level: {min: 7, max: 9}}
  - {enemy: Nobody}
  - {enemy: Frog, level: {min: 3, max: 5}}
  - {enemy: Frog, level: {min: 12}}
  - {enemy: Moth, level: {min: 13}, sequence: true}
  - {key: random, enemy: Moth, level: {min: 2}}
  - {randomEncounter: true}
  - {enemy: Snail, level: {min: 8}}
  - {enemy: Frog, level: {min: 9}}
encounters:
  - {key: fixed, enemy: Snail, weight: 1}
  - {key: random, enemy: Snail, level: {min: 4, max: 5}, weight: 1}
)"}});

    // Frog's 7-9 and 3-5 merge into 3-9, and the unknown enemy is dropped. The boss is Frog at 12,
    // kept apart from the other Frog row; a missing maximum equals the minimum. The Moth marked as
    // a sequence is not listed, nor is the Snail encounter, as this quest has no random round.
    EXPECT_THAT(enemiesOf("fixed"), ElementsAre("Frog 3-9", "Frog 12-12 boss"));
    // The encounter's Snail at 4-5 and the round's Snail at 8 become 4-8.
    EXPECT_THAT(enemiesOf("random"), ElementsAre("Snail 4-8", "Moth 2-2", "Frog 9-9 boss"));
    EXPECT_THAT(enemiesOf("story"), ElementsAre());
    // The merged row reached 8, so a maximum of 5 here shows that the merge worked on a copy.
    EXPECT_EQ(dataManager().quests().find("random")->encounters()[0]->level.getMax(), 5U)
        << "merging changed the table";
}

TEST_F(QuestMenusTest, MissionRewardsAreCappedAndUnknownPresentsGiveNothing) {
    loadTables({{Table::Present, "presents: [{key: Bun}]"}, {Table::Quest, R"(
dungeons: [{key: Pond}]
quests: [{key: pond, dungeon: Pond}]
missions:
  - {key: pond, typeString: Revived, rewardString: Money, count: 115}
  - {typeString: Revived, rewardString: Present, present: Bun, count: 2}
  - {typeString: Revived, rewardString: Present, present: Nothing, count: 2}
)"}});
    playData().setMoney(99990);

    for (const MissionData& mission : dataManager().quests().find("pond")->missions()) {
        QuestResultDialog::applyReward(mission);
    }

    // 99990 and 115 would make 100105, so the cap applies.
    EXPECT_EQ(playData().money(), 99999U);
    EXPECT_EQ(playData().presents().getCount("Bun"), 2U);
    // The unknown present must not even leave an entry with a count of zero.
    EXPECT_EQ(playData().presents().size(), 1U);
}

TEST_F(QuestMenusTest, ALinkEndsAtItsTargetInEveryDirection) {
    loadTables();
    const Ref<Object> map = Object::create("Map");
    // With a scale other than 1, a link that mixed up local and world lengths would miss: the
    // offset (60, -45) is 75 long in the map but 112.5 in the world.
    map->transform().setLocalScale(Vec2(1.5f));
    const Ref<Object> source = Object::create("Source", map), target = Object::create("Target", map);
    source->transform().setLocalPosition({30, -20});

    // The last offset puts both ends in one place, where there is no direction to turn to.
    for (const Vec2 offset : {Vec2(0, 100), Vec2(0, -100), Vec2(-80, 0), Vec2(60, -45), Vec2(0, 0)}) {
        target->transform().setLocalPosition(source->transform().localPosition() + offset);
        const auto link = R::instantiate<WorldMapLink>("commons:WorldMapLink", map);
        link->setup(source->transform(), target->transform());

        // The middle of the link's top edge, taken to world space, is the end that should touch
        // the target.
        const Vec2 tip = link->transform().localToWorld().point({0, link->transform().rect().top()});
        EXPECT_NEAR(tip.x, target->transform().position().x, 0.01) << offset.x << ", " << offset.y;
        EXPECT_NEAR(tip.y, target->transform().position().y, 0.01) << offset.x << ", " << offset.y;
    }
}

}  // namespace
}  // namespace vesper
