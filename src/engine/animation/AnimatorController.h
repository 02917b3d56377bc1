#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Asset.h"
#include "engine/scene/Message.h"

#include <optional>
#include <string>
#include <vector>

namespace vesper {

class ContentContext;
class Json;
class Sprite;

/// The id of a state or a parameter of that name.
constexpr int animatorId(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(hash);
}

/// One number that a clip can drive.
enum class Channel { X, Y, ScaleX, ScaleY, Rotation, Width, Height, Active, Alpha, Red, Green, Blue, Fill, Picture };

/// The states of an `Animator`, each with its clip, and the ways between them. docs/content.md has the authored form.
class AnimatorController final : public Asset {
public:
    static constexpr std::string_view kind = "animator";

    /// A channel of a named object, which one or more states drive.
    struct Slot {
        std::string object;
        Channel channel;

        bool operator==(const Slot&) const = default;
    };

    struct Track {
        std::size_t slot;
        Curve curve;
    };

    struct TimedMessage {
        float time;
        Message message;
    };

    struct Transition {
        struct Condition {
            int parameter;
            bool expected;
        };

        std::vector<Condition> conditions;
        /// Waits until the clip has been played through.
        bool atEnd = false;
        std::size_t target = 0;
    };

    struct State {
        std::string name;
        int id = 0;
        float length = 0;
        bool loop = false;
        /// Seconds over which the state before fades into this one.
        float blend = 0;
        std::vector<Track> tracks;
        /// In order of time.
        std::vector<TimedMessage> events;
        std::vector<Transition> transitions;

        /// Null when this state leaves the slot alone.
        const Curve* curveOf(std::size_t slot) const;
        /// The state that always follows this one's clip, if there is one.
        std::optional<std::size_t> successor() const;
    };

    AnimatorController(const Json& json, ContentContext& context);

    /// The first is the entry state. Never empty.
    const std::vector<State>& states() const { return _states; }
    const State* findState(int id) const;
    const std::vector<Transition>& anyStateTransitions() const { return _anyState; }
    const std::vector<Slot>& slots() const { return _slots; }
    /// What the values of `Channel::Picture` stand for.
    const std::vector<AssetPtr<Sprite>>& sprites() const { return _sprites; }
    /// Any other parameter is a trigger.
    bool isBool(int parameter) const;

private:
    class Reader;

    std::vector<State> _states;
    std::vector<Transition> _anyState;
    std::vector<Slot> _slots;
    std::vector<AssetPtr<Sprite>> _sprites;
    std::vector<int> _bools;
};

}  // namespace vesper
