/*
 * Turns the record of a run into likability results, one for each enabled spirit. The run is first
 * broken down into measures, pairs of an event type and an amount, and each spirit's own rules are
 * asked for the points of each measure. The sum then goes into the map under the spirit's type.
 */
#include "dungeon/results/LikabilityPoints.h"

#include "data/runtime/DataManager.h"

namespace vesper {
namespace {

using Param = MagicLikabilityPointData::Param;
using Result = MagicLikabilityPointData::Result;

/// Something that happened in the run, and how much of it.
struct Measure {
    MagicLikabilityType type;
    // Stays 1 for things that either happened or did not, so that the rules see them as one event.
    uint32_t value = 1;
};

// A count of 3 gives the used type with 3. A count of 0 gives the unused type with 1, so that
// going without still reaches the rules as an event.
Measure usedOrNot(uint32_t count, MagicLikabilityType used, MagicLikabilityType unused) {
    return count > 0 ? Measure{used, count} : Measure{unused};
}

std::vector<Measure> measure(DungeonPlayData& run, MagicType spirit, const Param& param) {
    using enum MagicLikabilityType;
    DungeonPlayStats& stats = run.stats();
    return {
        {param.joinParty ? Quest_Joined : Quest_Absent},
        {param.completeQuest ? Quest_Completed : Quest_Failed},
        {Quest_Joined_Magic},
        {Quest_Absent_Magic},
        {TotalHpDamage, stats.playerTotalDamage().hp},
        {TotalHpHeal, stats.playerTotalHeal().hpCount},
        {SingleMagic_Damage, stats[spirit].damage},
        {MagicHit_Count, stats.hitCounter().magicHit},
        {MagicMiss_Count, stats.hitCounter().magicMiss},
        {AttackCritical_Count, stats.hitCounter().attackCritical},
        {AttackUncritical_Count, stats.hitCounter().attackUncritical},
        {TensionMin_Count, stats.getTensionCount(1)},
        {TensionMax_Count, stats.getTensionCount(4)},
        usedOrNot(stats.activityCounter().unionCount, Union_Count, Union_Unused),
        usedOrNot(stats.activityCounter().coolDown, CoolDown_Count, CoolDown_Unused),
        {run.status()->revived() ? Revived : Unrevived},
        {Buff_Count, stats.getStatusEffectTotalCount(StatusEffectCategory::Buff)},
        {Debuff_Count, stats.getStatusEffectTotalCount(StatusEffectCategory::Debuff)},
        {EnemyKill_Count, stats.getTotalEnemyKillCount()},
    };
}

// `param` is a copy, so the enemy keys written into it do not reach the caller or the next spirit.
Result calcLikabilityPoint(const MagicLikabilityPointData& rules, DungeonPlayData& run, MagicType spirit, Param param) {
    Result sum;
    for (const auto& [type, value] : measure(run, spirit, param)) {
        sum = sum + rules.calcPoint(type, param, static_cast<float>(value));
    }
    // Kills are asked about enemy by enemy, because the key has to be in `param` before the rule
    // is called. The measures above are done by then, and are asked without a key.
    for (const DungeonPlayStats::Enemy& enemy : run.stats().enemies()) {
        param.targetKey = enemy.key();
        sum =
            sum + rules.calcPoint(MagicLikabilityType::SpecifiedEnemyKill_Count, param, static_cast<float>(enemy.kill));
    }
    return sum;
}

}  // namespace

LikabilityPoints calcLikabilityPoints(DungeonPlayData& run, bool isGoal) {
    Param param{.completeQuest = isGoal, .questPoint = run.quest() ? run.quest()->point() : 0};
    // The party is gathered in full before the loop over the spirits, since each of them is given
    // the whole set and reads `joinParty` from it.
    for (const MagicType type : playData().magics().currentParty().types()) {
        if (type != MagicType::Invalid) param.joinedMagics.insert(type);
    }

    LikabilityPoints points;
    for (const MagicLocalData* spirit : playData().magics().enabledMagics()) {
        const MagicType type = spirit->type();
        const MagicData* data = dataManager().magics().find(type);
        // One `param` serves all the spirits, so whatever depends on the spirit must be set anew
        // here.
        param.joinParty = param.joinedMagics.contains(type);
        param.likabilityLevel = spirit->likabilityLevel();
        param.bonusRatio = playData().calcLikabilityIncreaseRate(type);
        // A spirit without master data still gets its entry, with a default result.
        points.set(type, data ? calcLikabilityPoint(data->likabilityPoint(), run, type, param) : Result());
    }
    return points;
}

}  // namespace vesper
