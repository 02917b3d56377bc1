/*
 * Plays a controller's states on an object and those inside it. The system calls `advance` on its
 * listed animators, which takes a transition if one is open, moves the playheads on, writes the
 * pose through the bindings and then sends the messages that have come due. `_current` is the
 * state being played, and `_next` has a state only while a fade runs. `onEnable` picks a state
 * before it lists the animator for good, because `advance` reads transitions from that state.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Binding.h"
#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

#include <fmt/core.h>

namespace vesper {
namespace {

/// Frame times are floats, so four frames of 0.05 s must still complete a clip of 0.2 s.
constexpr double timeTolerance = 1e-5;

}  // namespace

/// Advances the enabled animators, in the order they were enabled.
class AnimatorSystem final : public Service {
public:
    void add(Animator& animator) {
        // An animator that is disabled and enabled again within a frame is still listed; a second
        // entry would advance it twice.
        if (!std::exchange(animator._listed, true)) _animators.emplace_back(&animator);
    }

    void animate() override {
        // A message handler may enable further animators, which grows the list, so entries are
        // reached by index and newcomers wait for the next call.
        for (std::size_t i = 0, count = _animators.size(); i < count; ++i) {
            Animator* animator = _animators[i].get();
            if (animator && animator->isActiveAndEnabled()) animator->advance();
        }
        // Entries are dropped only after the loop, so that its indices hold. Clearing `_listed`
        // lets a later `onEnable` add the animator again.
        std::erase_if(_animators, [](const Ref<Animator>& animator) {
            if (animator) animator->_listed = animator->isActiveAndEnabled();
            return !animator || !animator->_listed;
        });
    }

private:
    std::vector<Ref<Animator>> _animators;
};

AnimatorStateInfo Animator::Playhead::info() const {
    if (!state) return {};
    // The tolerance lets a time of 0.199995 in a clip of 0.2 s count as a full pass.
    const double passes = time > 0 ? (time + timeTolerance) / state->length : 0;
    return {state->id, static_cast<float>(passes), state->length, state->loop, state};
}

std::optional<float> Animator::Playhead::sample(std::size_t slot) const {
    const Curve* curve = state ? state->curveOf(slot) : nullptr;
    if (!curve) return std::nullopt;
    const double length = state->length;
    // A looping clip wraps, so 0.5 s into a clip of 0.2 s samples at 0.1 s; any other clip stays
    // at its end.
    return curve->at(
        static_cast<float>(state->loop ? std::fmod(time, length) : std::min(time + timeTolerance, length)));
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::setBool(int id, bool value) {
    std::erase(_setParameters, id);
    if (value) _setParameters.push_back(id);
}

bool Animator::getBool(int id) const {
    return std::ranges::find(_setParameters, id) != _setParameters.end();
}

void Animator::play(int stateId, float normalizedTime) {
    const AnimatorController::State* state = _controller ? _controller->findState(stateId) : nullptr;
    if (!state) return;
    _current = {state, normalizedTime * state->length};
    _next = {};
    // Events before the starting point count as fired, while one exactly at that point is still
    // sent.
    const auto passed = [this](const auto& event) { return event.time < _current.time; };
    _current.eventsFired = static_cast<std::size_t>(std::ranges::count_if(state->events, passed));
    if (isActiveAndEnabled()) showPose();
}

AnimatorStateInfo Animator::currentState() const {
    return _current.info();
}

AnimatorStateInfo Animator::nextState() const {
    return _next.info();
}

std::vector<std::string> Animator::unboundTracks() const {
    std::vector<std::string> unbound;
    if (!_controller) return unbound;
    for (const AnimatorController::Slot& slot : _controller->slots()) {
        if (bind(slot).empty()) unbound.push_back(fmt::format("{} on \"{}\"", enumName(slot.channel), slot.object));
    }
    return unbound;
}

void Animator::fields(Fields& f) {
    Component::fields(f);
    f("controller", _controller);
    f("speed", _speed);
    f("unscaledTime", _unscaledTime);
}

void Animator::onEnable() {
    if (!_controller) return;
    engine().get<AnimatorSystem>().add(*this);
    // A state survives when only the component was disabled, or when `play` chose one beforehand.
    if (!_current.state) _current = {&_controller->states().front()};
    showPose();
}

void Animator::onDisable() {
    if (!_controller || object().activeInHierarchy() || awaitsDestruction()) return;
    // With both playheads empty no slot has a value, so `showPose` makes the bindings write their
    // rest values back.
    _current = _next = {};
    _setParameters.clear();
    showPose();
}

void Animator::advance() {
    if (_speed <= 0) return;
    takeTransition();

    const Clock& clock = engine().clock();
    const float seconds = (_unscaledTime ? clock.unscaledDelta() : clock.delta()) * _speed;
    _current.time += seconds;
    _next.time += seconds;
    // A state with a blend of 0 takes over at once, so `showPose` never divides by a zero blend.
    if (_next.state && _next.time >= _next.state->blend) {
        _current = std::exchange(_next, {});
        _holdsLastFrame = false;
    }
    if (!_holdsLastFrame) showPose();
    fireEvents(_next.state ? _next : _current);
}

void Animator::takeTransition() {
    // During a fade the state fading in decides what follows. This must be a copy, because
    // `tryTransition` overwrites both playheads.
    const Playhead from = _next.state ? _next : _current;
    const auto tryAll = [&](const std::vector<AnimatorController::Transition>& transitions) {
        return std::ranges::any_of(transitions,
                                   [&](const auto& transition) { return tryTransition(transition, from); });
    };
    if (!tryAll(_controller->anyStateTransitions())) tryAll(from.state->transitions);
}

bool Animator::tryTransition(const AnimatorController::Transition& transition, const Playhead& from) {
    if (transition.atEnd && from.info().normalizedTime < 1) return false;
    for (const auto& [parameter, expected] : transition.conditions) {
        if (getBool(parameter) != expected) return false;
    }
    // Triggers are consumed only once all conditions hold, so a transition that fails leaves them
    // set.
    for (const auto& [parameter, expected] : transition.conditions) {
        if (!_controller->isBool(parameter)) resetTrigger(parameter);
    }
    // If A is fading into B when C opens, A is dropped and the new fade starts from B at full
    // weight.
    _current = from;
    _next = {&_controller->states()[transition.target]};
    _holdsLastFrame = false;
    return true;
}

// A handler may move the playhead or deactivate the object, so nothing is kept from one event to the next.
void Animator::fireEvents(Playhead& playhead) {
    while (isActiveAndEnabled() && playhead.state && !playhead.state->events.empty()) {
        const AnimatorController::State& state = *playhead.state;
        // With two events and five already fired, this is pass 2 and the event at index 1.
        const std::size_t pass = playhead.eventsFired / state.events.size();
        const auto& [time, message] = state.events[playhead.eventsFired % state.events.size()];
        if (pass > 0 && !state.loop) return;
        if (static_cast<double>(pass) * state.length + time > playhead.time + timeTolerance) return;
        // Counted before sending, because the handler may call `play`, which sets a count of its
        // own.
        ++playhead.eventsFired;
        message.send(object());
    }
}

// Bindings are looked up at the first pose, one list per slot in slot order, and are kept from
// then on.
void Animator::showPose() {
    const std::vector<AnimatorController::Slot>& slots = _controller->slots();
    while (_bindings.size() < slots.size()) _bindings.push_back(bind(slots[_bindings.size()]));

    // After 0.05 s of a 0.2 s blend the weight is 0.25.
    const float weight = _next.state ? clamp01(static_cast<float>(_next.time) / _next.state->blend) : 0;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const std::optional<float> from = _current.sample(slot);
        const std::optional<float> to = _next.sample(slot);
        // There is nothing between two pictures.
        const float share = slots[slot].channel == Channel::Picture ? std::ceil(weight) : weight;
        for (Binding& binding : _bindings[slot]) binding.drive(from, to, share);
    }
    _holdsLastFrame =
        !_next.state && _current.state && !_current.state->loop && _current.time >= _current.state->length;
}

std::vector<Binding> Animator::bind(const AnimatorController::Slot& slot) const {
    // A missing object gives an empty list, so its tracks drive nothing and `unboundTracks` names
    // them.
    Object* target = slot.object == "." ? &object() : object().find(slot.object);
    return target ? Binding::all(*target, slot.channel, *_controller) : std::vector<Binding>();
}

}  // namespace vesper
