#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace vesper {

/// Names one listener of an `Event`. The default value names none.
enum class EventToken : std::uint32_t {};

/// A list of listeners, called in the order they were added. Raising calls a copy of the list, so a
/// listener may add and remove listeners, or destroy the event's owner.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// An empty listener is ignored.
    EventToken add(Listener listener) {
        if (!listener) return {};
        const EventToken token{++_lastToken};
        _listeners.emplace_back(token, std::move(listener));
        return token;
    }

    /// Adds a member function or a callable that is called only while `owner` is alive, which makes
    /// it safe for the callable to capture `owner`.
    template <class Owner, class Function>
    EventToken add(Owner* owner, Function function) {
        return add([target = Ref<Owner>(owner), function = std::move(function)](Args... args) {
            if (!target) return;
            if constexpr (std::is_member_function_pointer_v<Function>) {
                std::invoke(function, *target, args...);
            } else {
                function(args...);
            }
        });
    }

    bool remove(EventToken token) {
        return std::erase_if(_listeners, [token](const auto& entry) { return entry.first == token; }) > 0;
    }
    void clear() { _listeners.clear(); }
    bool empty() const { return _listeners.empty(); }

    void operator()(Args... args) const {
        const auto listeners = _listeners;
        for (const auto& [token, listener] : listeners) listener(args...);
    }

private:
    std::vector<std::pair<EventToken, Listener>> _listeners;
    std::uint32_t _lastToken = 0;
};

}  // namespace vesper
