#pragma once

#include <cstdint>
#include <vector>

namespace vesper {

class EnemyBattleCharacter;
class PlayerBattleCharacter;

/// A tension for each of the player's magics, in party order.
using Tensions = std::vector<uint32_t>;

/// How a bot would charge its next cast. All zero means that it has nothing worth casting.
namespace tactics {

/// Weighs every charge that the MP allows by the share of the remaining MP and HP that finishing the enemy with it
/// would use, which favours the right element, and low tensions when there is time. It heals when in danger.
/// It uses only what a player can learn from the screens, and draws no random numbers.
Tensions sensible(const PlayerBattleCharacter& player, const EnemyBattleCharacter& enemy);

/// The first spirit that can do damage, at tension 1.
Tensions naive(const PlayerBattleCharacter& player);

Tensions current(const PlayerBattleCharacter& player);
/// Taps only raise tensions.
bool needsCoolDown(const Tensions& from, const Tensions& to);

}  // namespace tactics
}  // namespace vesper
