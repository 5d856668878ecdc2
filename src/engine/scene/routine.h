#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Kestrune {

/// `co_await NextFrame{}` goes on after the next frame's updates.
struct NextFrame {};
/// `co_await Seconds{2}` waits in game time.
struct Seconds {
    float value;
};

/// A coroutine that waits across frames; see `Component::StartRoutine`. It should be a member function that takes
/// its arguments by value: references and a lambda's captures do not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(Seconds);

        int waitingSinceFrame = -1;
        float dueTime = 0;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    /// Runs on to the next wait when the present one is over, and passes on what the routine throws.
    void ResumeIfDue();
    bool done() const { return _handle.done(); }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

}  // namespace Kestrune
