/*
 * Decides whether a run fulfils a mission by looking its type up in a table of rules. Each rule
 * pairs a condition, drawn from the run's statistics, its status or the outcome, with whether the
 * run must also have been completed.
 */
#include "dungeon/results/Missions.h"

#include "data/save/DungeonPlayData.h"

namespace vesper {

bool isMissionAchieved(MissionType type, uint32_t value, DungeonPlayData& run, const RunOutcome& outcome) {
    using enum MissionType;
    // Limits such as a maximum count need the goal, because a run that broke off early would meet
    // them too easily. Feats count from the moment they are done.
    enum Needs : bool { Anyhow, Goal };

    DungeonPlayStats& stats = run.stats();
    // The run must already have a status, whatever the mission asks.
    const PlayerBattleCharacterStatusLocalData& status = *run.status();
    const DungeonPlayStats::ActivityCounter& activity = stats.activityCounter();
    const DungeonPlayStats::BossFinish& finish = stats.bossFinish();
    const auto percent = static_cast<float>(value);

    // All conditions are worked out on each call, not just the one asked for, so none of them may
    // have side effects. The threshold is a percentage for the ratios: an `hpRatio` of 0.5 becomes
    // 50 and meets a value of 50, but not 51.
    const struct {
        MissionType type;
        Needs needs;
        bool holds;
    } rules[] = {
        {Party_MaxCount, Goal, status.magics().size() <= value},
        {Party_Attack, Goal, status.isOnlyAttackMagics()},
        {Party_Male, Goal, status.isOnlyMaleMagics()},
        {Party_Female, Goal, status.isOnlyFemaleMagics()},
        {Union_Unused, Goal, activity.unionCount == 0},
        {Union_MinCount, Anyhow, activity.unionCount >= value},
        {HP_Min, Goal, outcome.hpRatio * 100 >= percent},
        {MP_Min, Goal, outcome.mpRatio * 100 >= percent},
        {NoHpDamage, Goal, stats.playerTotalDamage().hp == 0},
        {TotalHpDamage_Max, Goal, stats.playerTotalDamage().hp <= value},
        {Wand_MaxCount, Goal, activity.magic <= value},
        {CoolDown_Unused, Goal, activity.coolDown == 0},
        {CoolDown_MaxCount, Goal, activity.coolDown <= value},
        {Tension_Unused, Goal, stats.getTensionCount(value) == 0},
        {Tension_Only, Goal, stats.getTensionCount(value) == stats.getTensionTotalCount()},
        {Advantage_MinCount, Anyhow, stats.hitCounter().advantageMagic >= value},
        {SendPoison, Anyhow, stats.sentPoison()},
        {Boss_Union, Anyhow, finish.unionFinish},
        {Boss_AdvantageUnion, Anyhow, finish.advantageUnion},
        {Boss_Poison, Anyhow, finish.poison},
        {Boss_MaxTension, Anyhow, finish.maxTension},
        {Unrevived, Goal, !status.revived()},
        {Revived, Goal, status.revived()},
        {Likablity_Up, Anyhow, stats.likability().addition >= value},
        {OnceDamage_Wand, Anyhow, stats.maxActionDamage().wand >= value},
        {OnceDamage_Union, Anyhow, stats.maxActionDamage().unionDamage >= value},
    };
    // With two unions and a value of 2, `Union_MinCount` is achieved even in a failed run, while
    // `Union_Unused` in a failed run is not, however few unions there were.
    for (const auto& rule : rules) {
        if (rule.type == type) return rule.holds && (outcome.completed || rule.needs == Anyhow);
    }
    // A type without a rule counts as not achieved.
    return false;
}

}  // namespace vesper
