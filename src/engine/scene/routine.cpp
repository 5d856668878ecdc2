#include "engine/scene/routine.h"

#include "engine/core/time.h"

namespace Kestrune {

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    waitingSinceFrame = Time::frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    dueTime = Time::time() + wait.value;
    return await_transform(NextFrame{});
}

void Routine::ResumeIfDue() {
    promise_type& state = _handle.promise();
    const bool waiting = state.waitingSinceFrame == Time::frameCount() || Time::time() < state.dueTime;
    if (waiting || done()) return;
    _handle.resume();
    if (state.failure) std::rethrow_exception(std::exchange(state.failure, {}));
}

}  // namespace Kestrune
