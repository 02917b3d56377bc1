/*
 * Turns an animator's JSON into states, transitions, slots and sprites, and answers lookups on
 * them. The reader first lists the names of the states and then fills them in, so that a
 * transition can point to a state written later. Tracks in different states that drive the same
 * channel of the same object share one slot. Content that does not fit is reported through the
 * context, and reading goes on with a fallback or without the faulty piece.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/JsonFields.h"
#include "engine/render/Sprite.h"

#include <fmt/core.h>

namespace vesper {
namespace {

/// What a track may be called, and the run of channels that it drives.
struct Property {
    std::string_view name;
    Channel first;
    std::size_t count = 1;
};

// A run takes consecutive members of `Channel`, so the order of that enum matters: "color" starts
// at Red and covers Green and Blue.
constexpr Property properties[] = {
    {"offset", Channel::X, 2},
    {"x", Channel::X},
    {"y", Channel::Y},
    {"scale", Channel::ScaleX, 2},
    {"rotation", Channel::Rotation},
    {"width", Channel::Width},
    {"height", Channel::Height},
    {"active", Channel::Active},
    {"alpha", Channel::Alpha},
    {"color", Channel::Red, 3},
    {"fill", Channel::Fill},
    {"sprite", Channel::Picture},
};

/// The pieces of a text between separators, trimmed, each knowing where the text was written.
std::vector<Json> split(const Json& json, char separator) {
    std::vector<Json> pieces;
    for (std::string_view rest = json.text(); !rest.empty();) {
        const std::string_view piece = rest.substr(0, rest.find(separator));
        // The extra 1 skips the separator. The last piece has none after it, and the minimum keeps
        // the cut within the text.
        rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
        const std::size_t first = piece.find_first_not_of(" \n");
        // Blank pieces are dropped, so doubled spaces and a trailing comma do no harm.
        if (first == std::string_view::npos) continue;
        pieces.emplace_back(std::string(piece.substr(first, piece.find_last_not_of(" \n") - first + 1))).origin =
            json.origin;
    }
    return pieces;
}

}  // namespace

class AnimatorController::Reader {
public:
    Reader(AnimatorController& controller, ContentContext& context) : _controller(controller), _context(context) {}

    void read(const Json& json) {
        for (const auto& [name, state] : json["states"].members())
            _controller._states.push_back({name, animatorId(name)});
        if (_controller._states.empty()) {
            _context.refuse(json, "an animator needs a state");
            // The list of states must not stay empty: an animator enters the first one, and index
            // 0 is the fallback for an unknown target.
            _controller._states.push_back({.length = 1});
        }
        for (const auto& [key, value] : json.members()) {
            if (key == "states") {
                // The states were listed from these same members, so equal indices belong
                // together.
                for (std::size_t i = 0; i < value.members().size(); ++i)
                    readState(value.members()[i].second, _controller._states[i]);
            } else if (key == "any") {
                readTransitions(value, false, _controller._anyState);
            } else if (key == "bools") {
                for (const Json& name : value.list()) _controller._bools.push_back(animatorId(name.text()));
            } else {
                refuseKey(key, value);
            }
        }
    }

private:
    template <class T>
    T get(const Json& json) {
        T value{};
        fromJson(json, value, &_context);
        return value;
    }

    void refuseKey(const std::string& key, const Json& value) {
        _context.refuse(value, fmt::format("unknown key \"{}\"", key));
    }

    void readState(const Json& json, State& state) {
        for (const auto& [key, value] : json.members()) {
            if (key == "tracks") {
                for (const auto& [object, tracks] : value.members()) {
                    for (const auto& [property, keys] : tracks.members()) readTrack(object, property, keys, state);
                }
            } else if (key == "events") {
                readEvents(value, state);
            } else if (key == "on" || key == "next") {
                // Both keys fill one list. Entries under "next" also wait for the end of the clip,
                // while those under "on" need only their conditions.
                readTransitions(value, key == "next", state.transitions);
            } else if (key == "loop") {
                state.loop = get<bool>(value);
            } else if (key == "blend") {
                state.blend = get<float>(value);
            } else if (key != "length") {
                refuseKey(key, value);
            }
        }
        // Keeps the length above zero, since playheads divide by it and wrap looping time with it.
        constexpr float shortest = 0.01f;
        // Read after the other keys, because tracks and events stretch the length as they are
        // read. A written length thus wins wherever it stands in the record.
        if (const Json* length = json.find("length")) state.length = get<float>(*length);
        state.length = std::max(state.length, shortest);
        // Events are kept sorted, so checking the last one covers them all.
        if (!state.events.empty() && state.events.back().time > state.length) {
            _context.refuse(json["events"], "an event lies after the end of the clip");
        }
    }

    /// "time value... [ease], time value... [ease]"
    void readTrack(const std::string& object, const std::string& name, const Json& json, State& state) {
        const auto* property = std::ranges::find(properties, name, &Property::name);
        if (property == std::end(properties)) return refuseKey(name, json);

        // One curve for each channel. They join the state only after every key has been read, so a
        // refused track leaves no partial curves.
        std::vector<Curve> curves(property->count);
        for (const Json& key : split(json, ',')) {
            std::vector<Json> words = split(key, ' ');
            // The ease is optional. In a key of "offset", three words without an ease are the
            // time, x and y.
            const std::optional<Ease> named = enumFromName<Ease>(words.back().text());
            if (named) words.pop_back();
            const std::vector<float> values = readValues(*property, words);
            if (values.empty()) return _context.refuse(json, fmt::format("\"{}\" is no key of {}", key.text(), name));

            const float time = get<float>(words.front());
            // All curves of a track get the same times, so checking the first is enough. Two keys
            // may share a time.
            if (!curves[0].keys.empty() && time < curves[0].keys.back().time)
                return _context.refuse(json, "keys must ascend");
            // Being active and pictures have no values in between, so they step whatever ease is
            // written.
            const bool jumps = property->first == Channel::Active || property->first == Channel::Picture;
            for (std::size_t i = 0; i < curves.size(); ++i) {
                curves[i].keys.push_back({time, values[i], jumps ? Ease::step : named.value_or(Ease::linear)});
            }
            state.length = std::max(state.length, time);
        }
        if (curves[0].keys.empty()) return _context.refuse(json, "a track needs a key");
        for (std::size_t i = 0; i < curves.size(); ++i) {
            // The second curve of "scale" goes to the channel after ScaleX, which is ScaleY.
            const auto channel = static_cast<Channel>(static_cast<std::size_t>(property->first) + i);
            state.tracks.push_back({slotOf({object, channel}), std::move(curves[i])});
        }
    }

    /// One value for each channel from the words after a key's time; none when their number is wrong.
    std::vector<float> readValues(const Property& property, const std::vector<Json>& words) {
        // Two channels may get a number each, so "0.5 10 20" gives 10 and 20.
        if (words.size() == 3 && property.count == 2) return {get<float>(words[1]), get<float>(words[2])};
        if (words.size() != 2) return {};
        if (property.first == Channel::Red) {
            const auto color = get<Color>(words[1]);
            return {color.r, color.g, color.b};
        }
        if (property.first == Channel::Picture) {
            // A curve holds only numbers, so the sprite goes into the controller's list and its
            // index becomes the value; the third sprite gives 2.
            _controller._sprites.push_back(get<AssetPtr<Sprite>>(words[1]));
            return {static_cast<float>(_controller._sprites.size() - 1)};
        }
        // A single number serves the whole run: "0.5 2" for "scale" sets both axes to 2.
        return std::vector<float>(property.count, get<float>(words[1]));
    }

    // Finds the slot or appends it. Slots are never removed or reordered here, so the indices
    // stored in tracks stay valid.
    std::size_t slotOf(const Slot& slot) {
        std::vector<Slot>& slots = _controller._slots;
        const auto index = static_cast<std::size_t>(std::ranges::find(slots, slot) - slots.begin());
        if (index == slots.size()) slots.push_back(slot);
        return index;
    }

    /// "time message, time message"
    void readEvents(const Json& json, State& state) {
        for (const Json& event : split(json, ',')) {
            const std::vector<Json> words = split(event, ' ');
            if (words.size() != 2) return _context.refuse(json, fmt::format("\"{}\" is no event", event.text()));
            const TimedMessage timed{get<float>(words[0]), get<Message>(words[1])};
            // Inserts in order of time, behind events of the same time, so those are sent as
            // written. `fireEvents` relies on this order.
            state.events.insert(std::ranges::upper_bound(state.events, timed.time, {}, &TimedMessage::time), timed);
            state.length = std::max(state.length, timed.time);
        }
    }

    /// A state's name, or a record from conditions ("isWalking !isEvent") to states.
    void readTransitions(const Json& json, bool atEnd, std::vector<Transition>& transitions) {
        // A bare name makes a transition without conditions.
        if (json.as<std::string>()) transitions.push_back({{}, atEnd, indexOfState(json)});
        for (const auto& [conditions, target] : json.members()) {
            // The animator tries transitions in list order and takes the first that is open, so
            // earlier entries have priority.
            Transition& transition = transitions.emplace_back(Transition{{}, atEnd, indexOfState(target)});
            for (const Json& word : split(conditions, ' ')) {
                // "!isEvent" becomes the id of "isEvent" with false expected.
                const bool negated = word.text().starts_with('!');
                transition.conditions.push_back({animatorId(word.text().substr(negated ? 1 : 0)), !negated});
            }
        }
    }

    std::size_t indexOfState(const Json& name) {
        const State* state = _controller.findState(animatorId(name.text()));
        if (!state) _context.refuse(name, fmt::format("there is no state \"{}\"", name.text()));
        // The distance from the start of the list is the index. An unknown name is refused and
        // leads to the first state, so the target stays in range.
        return state ? static_cast<std::size_t>(state - _controller._states.data()) : 0;
    }

    AnimatorController& _controller;
    ContentContext& _context;
};

std::optional<std::size_t> AnimatorController::State::successor() const {
    for (const Transition& transition : transitions) {
        // A transition with conditions may stay closed at the end of the clip, so it does not
        // count.
        if (transition.atEnd && transition.conditions.empty()) return transition.target;
    }
    return std::nullopt;
}

// Null makes the playhead sample nothing, and the binding then uses the slot's rest value.
const Curve* AnimatorController::State::curveOf(std::size_t slot) const {
    const auto track = std::ranges::find(tracks, slot, &Track::slot);
    return track != tracks.end() ? &track->curve : nullptr;
}

AnimatorController::AnimatorController(const Json& json, ContentContext& context) {
    Reader(*this, context).read(json);
}

const AnimatorController::State* AnimatorController::findState(int id) const {
    // Compares ids only; if two states share one, the first is found.
    const auto state = std::ranges::find(_states, id, &State::id);
    return state != _states.end() ? &*state : nullptr;
}

bool AnimatorController::isBool(int parameter) const {
    return std::ranges::find(_bools, parameter) != _bools.end();
}

}  // namespace vesper
