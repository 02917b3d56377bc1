#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace vesper {

/// Something a routine can wait for by yielding a `shared_ptr` to it, such as a load.
class Waitable {
public:
    virtual ~Waitable() = default;
    /// Asked when it is yielded and then once a frame. Without an override, the wait is over at once.
    virtual bool keepWaiting() { return false; }
};

struct NextFrame {};
/// Goes on once the animators have moved everything in this frame, before late update and the frame's destructions.
/// Yielded from then on, it waits for the next frame's animators.
struct AfterAnimation {};
/// Goes on after the frame has been drawn.
struct EndOfFrame {};
/// Scaled seconds, and at least one frame.
struct WaitSeconds {
    float seconds;
};
/// Unscaled seconds, and at least one frame.
struct WaitRealSeconds {
    float seconds;
};
/// Costs no frame when the condition already holds.
struct WaitUntil {
    std::function<bool()> condition;
};

inline constexpr NextFrame nextFrame;
inline constexpr AfterAnimation afterAnimation;
inline constexpr EndOfFrame endOfFrame;

using Yield = std::variant<NextFrame, AfterAnimation, EndOfFrame, WaitSeconds, WaitRealSeconds, WaitUntil,
                           std::shared_ptr<Waitable>>;

/// Work that spans frames, written as a coroutine:
///
///     Routine Door::coOpen(float delay) {
///         co_yield WaitSeconds{delay};
///         co_yield coSwing();  // nests, at no cost in frames
///         co_yield WaitUntil{[this] { return _passed; }};
///     }
///
/// Nothing runs until the routine is started on a component or stepped by hand. Take parameters by
/// value, and never make a capturing lambda a coroutine. `Routine()` is "no routine": it has ended.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// False for no routine and for one that has ended.
    explicit operator bool() const { return static_cast<bool>(_handle); }

    /// Runs to the next yield, of this routine or of one nested in it. False when it has ended instead.
    /// An exception ends the routine and is passed on. Once `*cancelled` is true, no nested routine is
    /// entered or left any more.
    bool step(const bool* cancelled = nullptr);

    /// What the last step that returned true yielded.
    const Yield& yielded() const;

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

struct Routine::promise_type {
    Yield yielded;
    Routine nested;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always yield_value(Yield value) {
        yielded = std::move(value);
        return {};
    }

    struct EnterNested : std::suspend_always {
        bool nothingToRun;
        bool await_ready() const noexcept { return nothingToRun; }
    };
    EnterNested yield_value(Routine routine) {
        nested = std::move(routine);
        return {{}, !nested};
    }
};

}  // namespace vesper
