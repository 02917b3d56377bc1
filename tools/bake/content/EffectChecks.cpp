/*
 * Works out, without playing anything, whether an effect or cut-in raises the events that are
 * waited for and comes to an end. rehearse follows the states of each animator from the first one,
 * counts their onHit and onNext events and adds up their lengths. findEffectFaults compares this
 * with what the kind of template needs, and has checkParticles hold the emitters against the
 * length. The source path decides which rules apply; templates from elsewhere are passed over.
 */
#include "bake/content/EffectChecks.h"

#include "battle/view/UnionCutIn.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"

#include <fmt/core.h>

#include <set>

namespace vesper::bake {
namespace {

using State = AnimatorController::State;

/// What the animators of an effect do when they are left alone.
struct Performance {
    int hits = 0;
    int nexts = 0;
    float length = 0;
    // One animator that does not end makes this false, and length then covers only the others.
    bool ends = true;
};

/// The states that play from `first` on, each once.
std::vector<const State*> followStates(const AnimatorController& controller, std::size_t first) {
    std::vector<const State*> path;
    std::set<std::size_t> seen;
    // Stops when there is no successor or when a state comes round again: 0, 1, 2 and back to 1
    // gives 0, 1, 2. The last state of such a loop still has a successor, so isFinal rejects it.
    for (std::optional index = first; index && seen.insert(*index).second; index = path.back()->successor()) {
        path.push_back(&controller.states()[*index]);
    }
    return path;
}

bool isFinal(const State& state) {
    return !state.loop && !state.successor();
}

bool endsOnExitTrigger(const AnimatorController& controller, const State& holding) {
    const auto exits = [&controller](const AnimatorController::Transition& transition) {
        // A second condition could hold the transition back, so toExit has to be the only one, and
        // the states it leads to must come to an end.
        return transition.conditions.size() == 1 && transition.conditions[0].parameter == animatorId("toExit") &&
               isFinal(*followStates(controller, transition.target).back());
    };
    return std::ranges::any_of(controller.anyStateTransitions(), exits) ||
           std::ranges::any_of(holding.transitions, exits);
}

Performance rehearse(const Object& root) {
    // Only a union's banners have an owner who tells them to leave.
    const bool isDismissed = static_cast<bool>(root.get<UnionCutIn>());
    Performance performance;
    for (const Ref<Animator>& animator : root.getAllInChildren<Animator>()) {
        if (!animator->enabled() || !animator->controller()) continue;
        const std::vector<const State*> path = followStates(*animator->controller(), 0);
        float length = 0;
        for (const State* state : path) {
            length += state->length;
            for (const auto& event : state->events) {
                performance.hits += event.message.handler() == "onHit" ? 1 : 0;
                performance.nexts += event.message.handler() == "onNext" ? 1 : 0;
            }
        }
        const State& last = *path.back();
        const bool ends = isFinal(last) || (isDismissed && endsOnExitTrigger(*animator->controller(), last));
        if (ends && animator->speed() > 0) {
            // Animators run side by side, so the longest one counts and not their sum. States of
            // 0.5 s and 1.5 s at speed 2 take 1 s.
            performance.length = std::max(performance.length, length / animator->speed());
        } else {
            performance.ends = false;
        }
    }
    return performance;
}

void checkParticles(const Object& root, float length, std::vector<std::string>& faults) {
    constexpr float oneFrame = 1.f / 30;
    for (const Ref<ParticleSystem>& system : root.getAllInChildren<ParticleSystem>()) {
        const ParticleEmitter& emitter = system->emitter();
        // The last particle may appear just as emission stops and then live the longest: 0.2 + 0.5
        // + 0.4 gives 1.1 s, too long for an effect of 1 s even with a frame to spare.
        const float end = emitter.delay + emitter.duration + std::max(emitter.lifetime.min, emitter.lifetime.max);
        if (emitter.loop || end <= length + oneFrame) continue;
        faults.push_back(fmt::format("ends after {:.2f} s, and cuts off the particles of {} that last {:.2f} s", length,
                                     system->name(), end));
    }
}

}  // namespace

std::vector<std::string> findEffectFaults(const Object& root, std::string_view source) {
    const bool isBattleEffect = source.starts_with("templates/effects/");
    const bool isAwaited = isBattleEffect || source.starts_with("templates/cutins/");
    if (!isAwaited) return {};
    if (!root.get<AnimatorEffect>()) return {"has no AnimatorEffect"};

    std::vector<std::string> faults;
    const Performance performance = rehearse(root);
    // Absorbing strikes the enemy, and then restores the caster.
    const int hits = root.name().ends_with("Absorb") ? 2 : 1;
    // Cut-ins are awaited as well, but their hits are not counted.
    if (isBattleEffect && performance.hits != hits) {
        faults.push_back(fmt::format("raises onHit {} times, not {}", performance.hits, hits));
    }
    if (performance.nexts == 0) faults.emplace_back("never raises onNext");
    // Without an end there is no full length to hold the particles against.
    if (performance.ends) {
        checkParticles(root, performance.length, faults);
    } else {
        faults.emplace_back("never ends");
    }
    return faults;
}

}  // namespace vesper::bake
