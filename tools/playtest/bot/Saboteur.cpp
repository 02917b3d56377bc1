/*
 * Decides frame by frame when a campaign is to be killed. A quota grows with the share of the
 * campaign begun, and within it a random countdown runs to the next death. The place of each death
 * is recorded and handed on through the fields, while the countdown and the choice to wait for
 * results are drawn anew by each instance.
 */
#include "playtest/bot/Saboteur.h"

#include "dungeon/DungeonScene.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"

#include <fmt/format.h>

#include <map>

namespace vesper {
namespace {

constexpr float shareAtResults = 0.15f;
// The longest waits, in frames.
constexpr int longestLife = 1800;
constexpr int longestResults = 300;

bool isAtResults() {
    const Ref<DungeonScene> scene = DungeonScene::current();
    return scene && scene->state() == DungeonState::Result;
}

std::string place() {
    const Ref<DungeonScene> scene = DungeonScene::current();
    return scene ? std::string(enumName(scene->state())) : "menus";
}

}  // namespace

Saboteur::Saboteur(uint32_t restarts, uint64_t seed)
    : _restarts(restarts), _random(~seed), _waitsForResults(_random.value() < shareAtResults) {}

bool Saboteur::strikes(double share) {
    // With 10 restarts and a share of 0.3, strikes stop once three places are recorded.
    if (static_cast<double>(_places.size()) >= share * _restarts) return false;
    if (!_framesLeft) {
        // At a full share the wait for results is dropped, so the remaining deaths can still
        // happen.
        if (_waitsForResults && !isAtResults() && share < 1) return false;
        _framesLeft = _random.range(0, _waitsForResults ? longestResults : longestLife);
    }
    if (--*_framesLeft >= 0) return false;
    _places.push_back(place());
    return true;
}

std::string Saboteur::describe() const {
    std::map<std::string, int> counts;
    for (const std::string& place : _places) ++counts[place];
    std::vector<std::string> parts;
    for (const auto& [place, count] : counts) parts.push_back(fmt::format("{} {}", place, count));
    return fmt::format("{} restarts ({})", _places.size(), fmt::join(parts, ", "));
}

void Saboteur::fields(Fields& f) {
    f("places", _places);
}

}  // namespace vesper
