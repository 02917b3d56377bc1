#pragma once

#include "app/util/DebugUtil.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace vesper {

/// The key of a state: a number, or a value of the owner's own enum.
struct StateKey {
    constexpr StateKey(int number = 0) : value(number) {}
    template <class E>
        requires std::is_enum_v<E>
    constexpr StateKey(E key) : value(static_cast<int>(key)) {}

    auto operator<=>(const StateKey&) const = default;

    int value;
};

/// One phase of its owner's behaviour. Only the machine calls `initialize`, `enter`, `update` and `exit`.
template <class Owner>
class AbstractState {
public:
    virtual ~AbstractState() = default;

    Owner& owner() const { return *_owner; }
    void setOwner(Owner& owner) { _owner = &owner; }

    bool hasNextKey() const { return _nextKey.has_value(); }
    std::optional<int> nextKey() const { return _nextKey; }

    /// Asks for a change at the machine's next update, in place of any asked for before. False for the key that is
    /// already pending, and for this state's own.
    bool next(StateKey key) {
        if (_nextKey == key.value || _ownKey == key.value) return false;
        _nextKey = key.value;
        return true;
    }

    virtual void initialize() { _nextKey.reset(); }
    virtual void enter() {}
    virtual void update() {}
    virtual void exit() {}

private:
    template <class, class>
    friend class FSM;

    Owner* _owner = nullptr;
    std::optional<int> _ownKey;
    std::optional<int> _nextKey;
};

/// A state machine that its owner updates once a frame. A change and the new state's first update share one call.
/// The states may know the owner as one of its bases.
template <class Owner, class State = AbstractState<Owner>>
class FSM {
public:
    explicit FSM(Owner& owner) : _owner(&owner) {}

    Owner& owner() const { return *_owner; }
    void setOwner(Owner& owner) { _owner = &owner; }

    /// Null before the first update, and after a change to a key that has no state.
    State* currentState() const { return _currentState; }
    int currentKey() const { return _currentKey; }
    int initialKey() const { return _initialKey; }
    void setInitialKey(StateKey key) { _initialKey = key.value; }

    /// Throws `std::invalid_argument` when the key is taken.
    void Add(StateKey key, std::unique_ptr<State> state) {
        state->_ownKey = key.value;
        if (!_states.emplace(key.value, std::move(state)).second) {
            throw std::invalid_argument("State is already added: " + std::to_string(key.value));
        }
    }

    auto begin() const { return _states.begin(); }
    auto end() const { return _states.end(); }

    void update() {
        if (!_currentState) {
            changeState(_initialKey, false);
        } else if (_currentState->hasNextKey()) {
            changeState(*_currentState->nextKey(), true);
        }
        if (_currentState && !_currentState->hasNextKey()) ownedState().update();
    }

    /// Changes at once.
    void changeState(StateKey key, bool skipSameKey = true) {
        if (skipSameKey && key.value == _currentKey) return;

        const auto found = _states.find(key.value);
        if (found == _states.end()) DebugUtil::assertThat(false, "State is not found: " + std::to_string(key.value));
        if (_currentState) ownedState().exit();

        _currentState = found != _states.end() ? found->second.get() : nullptr;
        _currentKey = key.value;
        if (!_currentState) return;
        ownedState().initialize();
        ownedState().enter();
    }

private:
    State& ownedState() {
        _currentState->setOwner(*_owner);
        return *_currentState;
    }

    Owner* _owner;
    std::map<int, std::unique_ptr<State>> _states;
    State* _currentState = nullptr;
    int _initialKey = 0;
    int _currentKey = 0;
};

}  // namespace vesper
