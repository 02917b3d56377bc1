/*
 * Checks the player's side of a battle: casting magic at given tensions, the bonuses and cards
 * that alter it, and the union that spends the gauge the casts have filled. A test begins a battle
 * with a party and data written as text, sets tensions, draws and statuses, runs the task, and
 * compares the string of what was shown with HP, MP and the statistics. Order matters throughout:
 * scripted draws are used up one after another, and tensions are given in the order of the party.
 */
#include "BattleTest.h"

namespace vesper {
namespace {

using Magic = BattleTest;

TEST_F(Magic, DamageByTensionAndElement) {
    using Element = ElementType;
    // Tensions 1 to 4 give 5, 15, 25 and 35 damage before the element counts. An advantage
    // multiplies by 1.2, so 25 becomes 30, and a disadvantage by 0.7, so 35 becomes 24.5. Light
    // and Dark are each strong against the other, a like element changes nothing, and Meteor is
    // unmoved by Fire.
    const struct {
        MagicType magic;
        uint32_t tension;
        Element against;
        const char* shown;
        uint32_t hpLeft;
    } cases[] = {
        {Meteor, 1, Element::None, "Attack_Magic_Meteor, enemy -5", 995},
        {Meteor, 2, Element::Fire, "Attack_Meteor_S, enemy -15", 985},
        {Fire, 3, Element::None, "Attack_Fire_L, enemy -25", 975},
        {Fire, 3, Element::Wind, "Attack_Fire_L, enemy -30", 970},
        {Fire, 4, Element::Water, "Attack_Fire_L, enemy -24", 976},  // 24.5 rounds to even
        {Water, 4, Element::Fire, "Attack_Water_L, enemy -42", 958},
        {Wind, 2, Element::Water, "Attack_Wind_S, enemy -18", 982},
        {Light, 2, Element::Dark, "Attack_Light_S, enemy -18", 982},
        {Dark, 2, Element::Light, "Attack_Dark_S, enemy -18", 982},
        {Light, 2, Element::Light, "Attack_Light_S, enemy -15", 985},
    };
    for (const auto& c : cases) {
        begin({.party = {c.magic}});
        enemy->setElement(c.against);
        EXPECT_EQ(cast({c.tension}), c.shown);
        EXPECT_EQ(enemy->hp(), c.hpLeft) << c.shown;
        // A cast costs as much MP as its tension.
        EXPECT_EQ(player->mp(), 20 - c.tension) << c.shown;
        EXPECT_EQ(stats()[c.magic].damage, 1000 - c.hpLeft) << c.shown;
    }
}

// 25 damage, which hits up to a draw of 0.9 and is critical up to 0.1.
TEST_F(Magic, DrawsTheHitThenTheCriticalThenTheSpread) {
    // A miss ends the drawing, which is why the last case has a single draw. A spread of 0.5
    // leaves the number as it is, 0 lowers 25 to 23, and 0.99 raises it to 27. A critical is half
    // as much again: 37.5, shown as 38.
    const struct {
        std::initializer_list<float> draws;
        const char* number;
    } cases[] = {
        {{0.89f, 0.11f, 0.5f}, "-25"}, {{0, 0.5f, 0}, "-23"},      {{0, 0.5f, 0.99f}, "-27"},
        {{0.5f, 0.09f, 0.5f}, "-38!"}, {{0.5f, 0, 0.99f}, "-40!"}, {{0.91f}, "miss"},
    };
    // One battle serves all the cases, so that the counters below can add up. Six casts of 3 MP
    // take 18 of the 20, so a seventh case would not be paid for.
    begin({});
    for (const auto& c : cases) {
        draws(c.draws);
        EXPECT_EQ(cast({3}), std::string("Attack_Meteor_L, enemy ") + c.number);
    }
    const auto& hits = stats().hitCounter();
    // Five hits and one miss; the miss counts neither as critical nor as uncritical, so those two
    // add up to five.
    EXPECT_EQ(std::tuple(hits.magicHit, hits.magicMiss, hits.attackCritical, hits.attackUncritical),
              std::tuple(5, 1, 2, 3));
    EXPECT_EQ(stats().maxActionDamage().wand, 40);
}

TEST_F(Magic, HealsUpToTheMaximumAndCountsWhatItHealed) {
    // The first draw of 0.99 would make an attack miss, but the heal still lands. The last case
    // shows the difference between what is displayed and what is counted: from 190 the number
    // reads 40, the HP stops at 200, and the statistics record 10.
    const struct {
        uint32_t hp;
        std::initializer_list<float> draws;
        const char* shown;
        uint32_t hpAfter;
    } cases[] = {
        {100, {0.99f, 0.5f, 0.5f}, "Heal_S, player +40", 140},
        {100, {0.99f, 0.5f, 0}, "Heal_S, player +37", 137},
        {100, {0.99f, 0.05f, 0.5f}, "Heal_S, player +60!", 160},
        {190, {0.99f, 0.5f, 0.5f}, "Heal_S, player +40", 200},
    };
    for (const auto& c : cases) {
        // A new battle for each case, because the healed total is compared as it stands and must
        // not include the earlier casts.
        begin({.party = {Heal}});
        inflict(*player, Status::PowerUp, 50);  // It helps only attacks.
        player->setHp(c.hp);
        draws(c.draws);
        EXPECT_EQ(cast({2}), c.shown);
        EXPECT_EQ(player->hp(), c.hpAfter) << c.shown;
        EXPECT_EQ(stats().playerTotalHeal().hp, c.hpAfter - c.hp) << c.shown;
    }
}

TEST_F(Magic, AbsorbGivesTheLastDigitAsMp) {
    begin({.party = {Absorb}});
    // The 35 damage of tension 4 is spread up to 37, whose last digit gives 7 MP. After paying 4,
    // the player would have 23 and is held at the maximum of 20.
    draws({0, 0.5f, 0.99f});
    EXPECT_EQ(cast({4}), "Attack_Absorb_L, enemy -37, player +7 MP");
    EXPECT_EQ(player->mp(), 20);

    // The extra power brings the hit to exactly 40, the case where the last digit is 0: the gain
    // is still shown, as +0.
    inflict(*player, Status::PowerUp, 5);
    draws({0, 0.5f, 0.5f});
    EXPECT_EQ(cast({3}), "Attack_Absorb_L, enemy -40, player +0 MP");
    draws({0.95f});
    EXPECT_EQ(cast({3}), "Attack_Absorb_L, enemy miss, player miss");
    // Two casts of 3 from 20, with nothing regained from the 40 or from the miss.
    EXPECT_EQ(player->mp(), 14);
}

TEST_F(Magic, PoisonGrowsStrongerAndTimeLongerWithTension) {
    begin({.party = {Poison, Time}});
    // Both spells miss. Their own effects are shown all the same, but no status may follow.
    draws({0.95f, 0.95f});
    EXPECT_EQ(cast({3, 2}), "Debuff_Poison_L, Debuff_Time_S");
    EXPECT_EQ(statusesOf(*enemy), "");

    draws({0.5f, 0.5f});
    // The single Debuff at the end stands for both statuses, so it is shown once for the whole
    // cast and not once for each spell.
    EXPECT_EQ(cast({3, 2}), "Debuff_Poison_L, Debuff_Time_S, Debuff");
    ASSERT_EQ(statusesOf(*enemy), "Poison 30, Deceleration 0");
    // The poison stays at 6 in spite of its tension of 3, while the Deceleration gets 12 from a
    // tension of 2.
    EXPECT_EQ(enemy->getStatusEffect(Status::Poison)->remainingTime(), 6);
    EXPECT_EQ(enemy->getStatusEffect(Status::Deceleration)->remainingTime(), 12);
    EXPECT_EQ(stats().enemyStatusEffectCounter().debuff, 2);
    EXPECT_TRUE(stats().sentPoison());
}

TEST_F(Magic, PassesOverWhatTheMpCannotPay) {
    // The Invalid place in the party takes no tension, so the four values go to Meteor, Fire,
    // Water and Wind.
    begin({.party = {Meteor, Fire, Invalid, Water, Wind}});
    player->setMp(10);
    charge({4, 4, 3, 2});
    EXPECT_EQ(player->nextMp(), 10);
    // From 10 MP, Meteor and Fire take 4 each and leave 2. Water needs 3 and is passed over, but
    // Wind after it needs only 2 and is still cast: being unable to pay for one spell must not end
    // the cast.
    EXPECT_EQ(run(player->createMagicTask()),
              "Attack_Meteor_L, enemy -35, Attack_Fire_L, enemy -35, Attack_Wind_S, enemy -15");
    EXPECT_EQ(player->mp(), 0);
    EXPECT_FALSE(player->canRun());
    // The tension outlasts the cast; only the coolDown below brings it to 0.
    EXPECT_EQ(player->getMagic(Wind)->tension(), 2);
    // The record is for the whole cast, 35 + 35 + 15, and the uncast Water does not appear among
    // the tensions counted.
    EXPECT_EQ(stats().maxActionDamage().wand, 85);
    EXPECT_EQ(std::pair(stats().getTensionCount(4), stats().getTensionCount(3)), std::pair(2U, 0U));

    player->coolDown();
    EXPECT_EQ(player->getMagic(Wind)->tension(), 0);
}

TEST_F(Magic, AFullPowerFinishNeedsMpToSpare) {
    // The two spells cost 8 and do 35 each, exactly the enemy's 70 HP. The finish succeeds with
    // either amount, but it counts as one of maximum tension only when some MP is left afterwards.
    for (const uint32_t mp : {8, 9}) {
        begin({.party = {Meteor, Fire}});
        stage->finalBattle = true;
        enemy->setHp(70);
        player->setMp(mp);
        cast({4, 4});
        EXPECT_FALSE(enemy->alive());
        EXPECT_EQ(stats().bossFinish().maxTension, mp == 9);
    }
}

TEST_F(Magic, BonusAtMaximumTension) {
    // The bonus needs both tension 4 and a hit. Without a target a new status goes where it suits,
    // PowerUp to the player and LuckDown to the enemy. It replaces one of the same type and moves
    // to the end, hence "LuckDown 1, MpGuard 7". Cancelling and extending keep to their kind:
    // MpGuard counts as a buff and LuckDown as a debuff. The last row has no target, and the
    // player's time is not extended.
    const struct {
        const char* bonus;
        uint32_t tension;
        bool hits;
        const char* onPlayer;
        const char* onEnemy;
        float playersTime;
    } cases[] = {
        {"StatusEffect, statusEffectTypeString: PowerUp", 4, true, "MpGuard 0, PowerUp 7", "MpGuard 0, LuckDown 1", 1},
        {"StatusEffect, statusEffectTypeString: PowerUp", 3, true, "MpGuard 0", "MpGuard 0, LuckDown 1", 1},
        {"StatusEffect, statusEffectTypeString: PowerUp", 4, false, "MpGuard 0", "MpGuard 0, LuckDown 1", 1},
        {"StatusEffect, statusEffectTypeString: LuckDown", 4, true, "MpGuard 0", "MpGuard 0, LuckDown 7", 1},
        {"StatusEffect, statusEffectTypeString: MpGuard, targetString: Enemy", 4, true, "MpGuard 0",
         "LuckDown 1, MpGuard 7", 1},
        {"CancelBuff, targetString: Enemy", 4, true, "MpGuard 0", "LuckDown 1", 1},
        {"CancelDebuff, targetString: Enemy", 4, true, "MpGuard 0", "MpGuard 0", 1},
        {"CancelStatusEffect, targetString: Enemy", 4, true, "MpGuard 0", "", 1},
        {"ExtendBuff, targetString: Player", 4, true, "MpGuard 0", "MpGuard 0, LuckDown 1", 10},
        {"ExtendStatusEffect, targetString: Player", 4, true, "MpGuard 0", "MpGuard 0, LuckDown 1", 10},
        {"ExtendDebuff, targetString: Player", 4, true, "MpGuard 0", "MpGuard 0, LuckDown 1", 1},
        {"ExtendBuff", 4, true, "MpGuard 0", "MpGuard 0, LuckDown 1", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bonus);
        begin({.magic = std::string("magicList: [{typeString: Meteor, bonus: {duration: 5, value: 7, typeString: ") +
                        c.bonus + "}}]"});
        inflict(*player, Status::MpGuard);
        // Nearly run out, so that an extension stands out: the time goes from 1 to 10, which is
        // more than adding the row's duration of 5.
        player->getStatusEffect(Status::MpGuard)->setRemainingTime(1);
        inflict(*enemy, Status::MpGuard);
        inflict(*enemy, Status::LuckDown, 1);
        // Above the 0.9 up to which the spell hits, so the cast misses although its tension is at
        // the maximum.
        if (!c.hits) draws({0.99f});
        cast({c.tension});
        EXPECT_EQ(statusesOf(*player), c.onPlayer);
        EXPECT_EQ(statusesOf(*enemy), c.onEnemy);
        EXPECT_EQ(player->getStatusEffect(Status::MpGuard)->remainingTime(), c.playersTime);
    }
}

TEST_F(Magic, TarotCardsCountOnceEachAndAnEmptyEntryHidesNoOther) {
    // Death has an entry with a count of 0, which must give nothing and must not end the search
    // for the others. TheSun is held three times, but its values are added once.
    const auto holdCards = [] {
        auto& held = const_cast<PlayData::TarotDictionary&>(playData().tarots());
        held[TarotType::Death] = 0;
        held[TarotType::TheSun] = 3;
        held[TarotType::TheMoon] = 1;
    };
    begin({.party = {Fire, Heal, Poison, Time},
           .magic = "unionList: [{key: u, typeString: HealHpRatio, point: 40,"
                    " condition: {fire: true, heal: true, poison: true, time: true}}]",
           .tarots = R"(
tarots: [{typeString: Death}, {typeString: TheSun}, {typeString: TheMoon}]
tarotSpecs:
  - {typeString: Death, effectString: HP_Up, effectValue: 500}
  - {typeString: TheSun, effectString: HP_Up, effectValue: 10}
  - {effectString: MP_Up, effectValue: 50}
  - {effectString: Union_Up, effectValue: 25}
  - {effectString: Defence_Up, effectValue: 2}
  - {effectString: Agility_Up, effectValue: 3}
  - {effectString: Magic_Attack_Up, effectValue: 1}
  - {typeString: TheMoon, effectString: Magic_Attack_Up, effectValue: 4, targetString: Fire}
  - {effectString: Magic_Heal_Up, effectValue: 7}
  - {effectString: Magic_Agility_Up, effectValue: 2}
  - {effectString: Magic_Luck_Up, effectValue: 6}
  - {effectString: Magic_Duration_Up, effectValue: 50})",
           .prepare = holdCards});
    // HP, MP and gauge are raised by percentages: 10% of 200 is 20, 50% of 20 is 10, and 25% of
    // the union's 40 points is 10. Counting each copy of TheSun would give 260 HP, and counting
    // Death far more.
    EXPECT_EQ(std::tuple(player->hp(), player->mp(), player->unionGauge()), std::tuple(220, 30, 10));

    // A resumed run sets the player up again, which must not add the cards twice.
    player->setUnionGauge(33);
    player->setup(playData().createBattleSpec(), player->status());
    // The maximums are worked out anew from the spec and match the first ones. The gauge keeps the
    // 33 it had, so the cards' starting 10 is neither added nor put back.
    EXPECT_EQ(std::tuple(player->maxHp(), player->maxMp(), player->unionGauge()), std::tuple(220, 30, 33));
    EXPECT_EQ(std::pair(player->defence(), player->agility()), std::pair(6U, 13U));
    std::vector<uint32_t> powers;
    for (const BattleMagicPtr& magic : player->magics()) powers.push_back(magic->power());
    // From a base of 10, Fire gets the 1 for attacks and the 4 meant for it alone, Heal gets 7,
    // and Poison counts as an attack and gets 1. Time gets no power at all; the longer duration
    // reaches it instead.
    EXPECT_EQ(powers, (std::vector<uint32_t>{15, 17, 11, 10}));
    const BattleMagicPtr time = player->getMagic(Time);
    EXPECT_EQ(std::tuple(time->agility(), time->luck(), time->duration()), std::tuple(17, 16, 9));
}

class Union : public BattleTest {
protected:
    /// Four spirits at the levels 3, 5, 7 and 9.
    void beginWith(const std::string& columns) {
        // The condition also lists dark, which the party lacks, and the union is still found. Two
        // unions have the same condition, and the later one, with the columns under test, has to
        // win.
        const std::vector party{Fire, Water, Wind, Heal};
        const std::string row = "point: 20, condition: {fire: true, water: true, wind: true, heal: true, dark: true}";
        begin({.party = party,
               .magic = "unionList: [{key: earlier, " + row + "}, {key: u, " + row + ", " + columns + "}]",
               .prepare = [party] {
                   // Runs while the battle is being prepared, so the levels are in place before
                   // the player is set up. The party is captured by value because the lambda is
                   // called from within begin.
                   for (uint32_t i = 0; i < 4; ++i) playData().getMagic(party[i])->setLikabilityLevel(3 + 2 * i);
               }});
    }
};

TEST_F(Union, WorkedNumbers) {
    // The levels 3, 5, 7 and 9 add up to 24, so a value of 10 gives 240; against Fire, Water makes
    // it 288 and Wind 168. A single power is 9 times Fire's 10, and for Dark, which is not in the
    // party, it is 0, though the attack is still shown. The healHp of 20 is a percentage of the
    // maximum 200, while healMp is taken as plain points.
    const struct {
        const char* columns;
        const char* shown;
        uint32_t enemyHp, hp, mp;
    } cases[] = {
        {"AttackByTotalLevel, value: 10", "Attack_Normal, enemy -240", 760, 100, 5},
        {"AttackByTotalLevel, value: 10, elementString: Water", "Attack_Critical, enemy -288", 712, 100, 5},
        {"AttackByTotalLevel, value: 10, elementString: Wind, effectString: Finish_Wind", "Finish_Wind, enemy -168",
         832, 100, 5},
        {"AttackBySinglePower, value: 9, referenceString: Fire", "Attack_Normal, enemy -90", 910, 100, 5},
        {"AttackBySinglePower, value: 9, referenceString: Dark", "Attack_Normal, enemy -0", 1000, 100, 5},
        {"AttackByTotalLevel, value: 1, healHp: 20, healMp: 2", "Attack_Normal, enemy -24, player +40, player +2 MP",
         976, 140, 7},
        {"HealHpRatio, value: 30, effectString: Finish_Heal", "Finish_Heal, player +60", 1000, 160, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        beginWith(std::string("typeString: ") + c.columns);
        stage->tutorial = false;
        enemy->setElement(ElementType::Fire);
        // The numbers above are the full ones, so a union must pass by even this much defence.
        inflict(*enemy, Status::DefenceUp, 90);
        inflict(*player, Status::Poison, 50);  // A union gives it no turn.
        player->setHp(100);
        player->setMp(5);
        // Exactly the 20 points that the union asks for, and all of them are spent by it.
        player->setUnionGauge(20);
        EXPECT_EQ(run(player->createUnionTask()), c.shown);
        EXPECT_EQ(std::tuple(enemy->hp(), player->hp(), player->mp()), std::tuple(c.enemyHp, c.hp, c.mp));
        EXPECT_EQ(stats().maxActionDamage().unionDamage, 1000 - c.enemyHp);
        EXPECT_EQ(player->unionGauge(), 0);
    }
}

TEST_F(Union, CastsFillTheGaugeAndAFinishIsRecorded) {
    beginWith("typeString: AttackByTotalLevel, value: 50, elementString: Light");
    cast({1, 2, 3, 0});
    EXPECT_EQ(player->unionGauge(), 10);
    // A gauge of 10 is short of the 20 points, so the union shows nothing and, as the count at the
    // end proves, is not recorded either.
    EXPECT_EQ(run(player->createUnionTask()), "");
    cast({4, 4, 0, 0});
    EXPECT_EQ(player->unionGauge(), 20);

    stage->finalBattle = true;
    enemy->setElement(ElementType::Dark);
    // 50 times 24 is 1200, and Light against Dark raises it further, well over what the enemy has
    // left. That makes this both a finish by union and one with the better element.
    run(player->createUnionTask());
    EXPECT_TRUE(stats().bossFinish().unionFinish && stats().bossFinish().advantageUnion);
    EXPECT_EQ(stats().activityCounter().unionCount, 1);
}

TEST_F(Union, NeitherActionDoesAnythingWithoutALiveEnemy) {
    beginWith("typeString: AttackByTotalLevel");
    player->setUnionGauge(20);
    charge({1, 1, 1, 1});
    // Built while the enemy is alive and run when it has no HP left, so the check has to be made
    // when the task runs and not only when it is made.
    const TaskPtr builtEarlier = player->createMagicTask();
    enemy->setHp(0);
    enemy->refresh();
    EXPECT_EQ(run(builtEarlier), "");

    enemy->object().destroy();
    // The enemy is gone after this step, so the two tasks below are created with no enemy at all,
    // a different case from one with 0 HP.
    step();
    EXPECT_EQ(run(player->createMagicTask()) + run(player->createUnionTask()), "");
    // An action that does nothing costs nothing: the MP and the full gauge are untouched.
    EXPECT_EQ(std::pair(player->mp(), player->unionGauge()), std::pair(20U, 20U));
}

}  // namespace
}  // namespace vesper
