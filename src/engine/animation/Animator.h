#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace vesper {

class Binding;

/// A state of an animator, and how far it has played. All zero when there is no such state.
struct AnimatorStateInfo {
    int id = 0;
    /// 1 is one pass. It goes on growing, in loops and after the end.
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;
    /// The state with its clip.
    const AnimatorController::State* clip = nullptr;

    bool isName(std::string_view name) const { return clip && id == animatorId(name); }
};

/// Plays the states of a controller on its object and the objects inside it. States and parameters are
/// addressed by `animatorId(name)`.
///
/// Each frame it first takes a transition, if one is open, and then advances. So a trigger shows by the next
/// frame, and the end of a clip is seen for one frame before the state after it begins. Deactivating the
/// object resets the animator; disabling the component only halts it.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    const AssetPtr<AnimatorController>& controller() const { return _controller; }

    /// A trigger stays set until a transition consumes it, or it is reset.
    void setTrigger(int id) { setBool(id, true); }
    void resetTrigger(int id) { setBool(id, false); }
    void setBool(int id, bool value);
    bool getBool(int id) const;

    /// Jumps into a state. One that the controller lacks is ignored.
    void play(int stateId, float normalizedTime = 0);

    /// At 0 the animator is frozen, and takes no transition either.
    float speed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }

    /// True while one state fades into the next.
    bool isInTransition() const { return _next.state != nullptr; }
    AnimatorStateInfo currentState() const;
    AnimatorStateInfo nextState() const;

    /// The tracks that find no object, or nothing to drive on it.
    std::vector<std::string> unboundTracks() const;

    void fields(Fields& f) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class AnimatorSystem;

    struct Playhead {
        const AnimatorController::State* state = nullptr;
        double time = 0;
        /// Counted over all passes.
        std::size_t eventsFired = 0;

        AnimatorStateInfo info() const;
        std::optional<float> sample(std::size_t slot) const;
    };

    void advance();
    void takeTransition();
    bool tryTransition(const AnimatorController::Transition& transition, const Playhead& from);
    void fireEvents(Playhead& playhead);
    void showPose();
    std::vector<Binding> bind(const AnimatorController::Slot& slot) const;

    AssetPtr<AnimatorController> _controller;
    float _speed = 1;
    bool _unscaledTime = false;
    Playhead _current, _next;
    std::vector<int> _setParameters;
    /// For each slot of the controller.
    std::vector<std::vector<Binding>> _bindings;
    bool _holdsLastFrame = false;
    bool _listed = false;
};

}  // namespace vesper
