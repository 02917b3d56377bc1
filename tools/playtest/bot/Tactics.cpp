/*
 * Works out how far to charge each magic before the next cast. The sensible way tries every
 * combination of tensions and keeps the cheapest, where cost adds the share of MP used to the
 * share of HP lost until the enemy falls. A forecast built once per decision holds the damage of
 * each magic at each tension, so that trying a combination is mostly adding up. Healing is settled
 * beforehand and fixed in every plan. The naive way puts one step into the first damaging magic.
 */
#include "playtest/bot/Tactics.h"

#include "battle/BattleUtil.h"
#include "battle/characters/EnemyBattleCharacter.h"
#include "battle/characters/PlayerBattleCharacter.h"

#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace vesper::tactics {
namespace {

constexpr uint32_t maxTension = 4;

// Rough seconds on the enemy's clock.
constexpr float tapSeconds = 0.25f;
constexpr float windUpSeconds = 1.2f;
constexpr float secondsPerMagic = 0.9f;

/// Absorb gives back the last digit of its damage.
constexpr float averageAbsorbedMp = 4.5f;
/// A revival comes only with little HP left, so its MP is not counted in full.
constexpr float worthOfRevival = 0.5f;
/// A cool-down has to be clearly better, or the bot would dither.
constexpr float coolDownReluctance = 1.1f;
/// It heals when it could not stand this many blows.
constexpr float safeBlows = 3;

bool dealsDamage(MagicType type) {
    return MagicTypeExtension::isAttack(type) || type == MagicType::Absorb;
}

float asFloat(uint32_t value) {
    return static_cast<float>(value);
}

uint32_t total(const Tensions& tensions) {
    return std::accumulate(tensions.begin(), tensions.end(), 0U);
}

/// Counts through every combination; false after the last.
bool advance(Tensions& tensions) {
    // Works like an odometer with digits from 0 to 4: 4, 0 becomes 0, 1, and 4, 4 rolls over to
    // zeros and ends the count. Starting from zeros, the empty plan is thus never offered.
    for (uint32_t& tension : tensions) {
        if (++tension <= maxTension) return true;
        tension = 0;
    }
    return false;
}

/// What the fight looks like at this moment.
class Forecast {
public:
    Forecast(const PlayerBattleCharacter& player, const EnemyBattleCharacter& enemy)
        : _player(player),
          _enemy(enemy),
          _now(current(player)),
          _blow(player.calcDamageByPower(enemy.modifiedPower())) {
        for (const BattleMagicPtr& magic : player.magics()) {
            // The new array starts zeroed, so tension 0 means no damage.
            auto& byTension = _damage.emplace_back();
            for (uint32_t tension = 1; tension <= maxTension; ++tension) byTension[tension] = damageOf(*magic, tension);
        }
    }

    /// The least tension that makes good most of the lost HP; 0 while there is no danger.
    uint32_t healTension(const AbstractBattleMagic& heal) const {
        // Danger needs both conditions: HP for no more than three blows and at most half the
        // maximum. With 90 of 300 HP and blows of 40, 90 is within 120, so it heals and wants 210
        // * 2 / 3 = 140.
        if (asFloat(_player.hp()) > safeBlows * asFloat(_blow) || _player.hpRatio() > 0.5f) return 0;
        const uint32_t wanted = (_player.maxHp() - _player.hp()) * 2 / 3;
        uint32_t tension = 1;
        while (tension < maxTension && BattleUtil::calcHeal(heal.modifiedPower(), correction(heal, tension)) < wanted) {
            ++tension;
        }
        // Spends at most half the MP on healing, leaving some for attacks: 5 MP allow a tension of
        // 2, and 1 MP allows none.
        return std::min(tension, _player.mp() / 2);
    }

    /// Infinite for a charge that would never win.
    float costOf(const Tensions& plan) const {
        float damage = 0, mp = 0, castSeconds = windUpSeconds;
        for (std::size_t i = 0; i < plan.size(); ++i) {
            if (plan[i] == 0) continue;
            damage += _damage[i][plan[i]];
            // Absorb can make this sum negative, which is why the cost below uses at least 0.1 MP.
            mp += asFloat(plan[i]) - (_player.magics()[i]->type() == MagicType::Absorb ? absorbedMp() : 0);
            castSeconds += secondsPerMagic;
        }
        if (damage <= 0) return std::numeric_limits<float>::infinity();

        const bool coolsDown = needsCoolDown(_now, plan);
        // Rounded up, since a partial cast is still a whole one: 100 HP at 30 damage take 4 casts.
        const float casts = std::ceil(asFloat(_enemy.hp()) / damage);
        // Tension already built up saves taps unless a cool-down discards it. Without a cool-down
        // no current tension exceeds the plan, so the unsigned subtraction cannot wrap.
        const float taps = asFloat(total(plan) - (coolsDown ? 0 : total(_now)));
        // Only the gaps between casts count, hence casts - 1. Dividing the time by the enemy's
        // waiting time, taken as no shorter than one cast, estimates how often it strikes.
        const float blows =
            (taps * tapSeconds + (casts - 1) * castSeconds) / std::max(_enemy.waitTimeUnit(), castSeconds);
        const float mpLeft =
            asFloat(_player.mp()) + (_player.status()->revived() ? 0 : worthOfRevival * asFloat(_player.maxMp()));
        // Both terms are fractions of what is left, which makes MP and HP comparable. Using 6 of
        // 20 MP and losing 30 of 100 HP costs 0.3 + 0.3 = 0.6.
        const float cost = casts * std::max(mp, 0.1f) / mpLeft + blows * asFloat(_blow) / asFloat(_player.hp());
        return coolsDown ? cost * coolDownReluctance : cost;
    }

private:
    static float correction(const AbstractBattleMagic& magic, uint32_t tension) {
        return magic.data().calcTensionCorrection(tension);
    }

    // Nearly full MP limits the gain: at 18 of 20 only 2 can come back.
    float absorbedMp() const { return std::min(averageAbsorbedMp, asFloat(_player.maxMp() - _player.mp())); }

    float damageOf(const AbstractBattleMagic& magic, uint32_t tension) const {
        const float chance =
            asFloat(BattleUtil::calcHitProbability(magic.modifiedAgility(), _enemy.modifiedAgility())) / 100;
        // An enemy that is already poisoned falls through to the damage check, where poison yields
        // 0, so it is not cast again for nothing.
        if (magic.type() == MagicType::Poison && !_enemy.hasStatusEffect(StatusEffectType::Poison)) {
            // It bites after each of the enemy's turns, too slowly to be relied on for the whole job.
            const float turns = std::floor(magic.duration() / std::max(_enemy.waitTimeUnit(), windUpSeconds));
            const uint32_t bite = BattleUtil::calcPoisonDamage(magic.modifiedPower(), correction(magic, tension));
            return chance * std::min(turns * asFloat(bite), asFloat(_enemy.hp()) / 4);
        }
        if (!dealsDamage(magic.type())) return 0;
        const uint32_t plain = _enemy.calcDamageByPower(magic.modifiedPower(), correction(magic, tension));
        const ElementRelation relation = ElementTypeExtension::getRelation(magic.element(), _enemy.element());
        return chance * asFloat(BattleUtil::modifyActionEffectValue(plain, false, relation, nullptr, 1));
    }

    const PlayerBattleCharacter& _player;
    const EnemyBattleCharacter& _enemy;
    Tensions _now;
    uint32_t _blow;
    /// By magic, and then by tension.
    std::vector<std::array<float, maxTension + 1>> _damage;
};

}  // namespace

Tensions sensible(const PlayerBattleCharacter& player, const EnemyBattleCharacter& enemy) {
    const Forecast forecast(player, enemy);
    const std::vector<BattleMagicPtr>& magics = player.magics();
    const auto healer = static_cast<std::size_t>(
        std::ranges::find(magics, MagicType::Heal, &AbstractBattleMagic::type) - magics.begin());
    // The index equals the size when there is no healer, so each use of it is guarded.
    const uint32_t healing = healer < magics.size() ? forecast.healTension(*magics[healer]) : 0;

    Tensions best(magics.size()), plan(magics.size());
    float leastCost = std::numeric_limits<float>::infinity();
    while (advance(plan)) {
        // Skips plans that cost more MP than there is, and those whose healing differs from the
        // amount settled above, whether more or less.
        if (total(plan) > player.mp() || (healer < plan.size() && plan[healer] != healing)) continue;
        // The strict comparison keeps the earlier of two equal plans. An infinite cost never
        // passes, so if no plan does damage the result stays all zeros.
        if (const float cost = forecast.costOf(plan); cost < leastCost) {
            leastCost = cost;
            best = plan;
        }
    }
    return best;
}

Tensions naive(const PlayerBattleCharacter& player) {
    const std::vector<BattleMagicPtr>& magics = player.magics();
    Tensions plan(magics.size());
    const auto first = std::ranges::find_if(magics, dealsDamage, &AbstractBattleMagic::type);
    if (first != magics.end() && player.mp() > 0) plan[static_cast<std::size_t>(first - magics.begin())] = 1;
    return plan;
}

Tensions current(const PlayerBattleCharacter& player) {
    Tensions tensions;
    for (const BattleMagicPtr& magic : player.magics()) tensions.push_back(magic->tension());
    return tensions;
}

bool needsCoolDown(const Tensions& from, const Tensions& to) {
    // True if any single tension would have to fall. From 2, 0 to 1, 3 needs a cool-down, while
    // from 1, 0 to 1, 3 does not.
    return !std::ranges::equal(from, to, std::less_equal());
}

}  // namespace vesper::tactics
