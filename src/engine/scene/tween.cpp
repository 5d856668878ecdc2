#include "engine/scene/tween.h"

#include <list>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace Kestrune {

float Eased(Ease ease, float t) {
    const auto cube = [](float x) { return x * x * x; };
    constexpr float kOvershoot = 1.7f;
    switch (ease) {
        case Ease::linear: break;
        case Ease::inCubic: return cube(t);
        case Ease::outCubic: return 1 - cube(1 - t);
        case Ease::inOutCubic: return t < 0.5f ? 4 * cube(t) : 1 - 4 * cube(1 - t);
        case Ease::outBack: return 1 + (kOvershoot + 1) * cube(t - 1) + kOvershoot * (t - 1) * (t - 1);
    }
    return t;
}

namespace Tween {
namespace {

struct Running {
    Ref<Object> owner;  ///< Cleared when the tween ends.
    Timing timing;
    std::function<void(float share)> step;
    Done done;
    float elapsed = 0;
};

std::list<Running> tweens;

template <class T, class Step>
void Begin(Object& owner, T from, T to, Timing timing, Step step, Done done) {
    const auto stepByShare = [=](float share) { step(share == 1 ? to : from + (to - from) * share); };
    tweens.push_back({owner, timing, stepByShare, std::move(done)});
}

void Advance(Running& tween) {
    tween.elapsed += tween.timing.realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    const float running = tween.elapsed - tween.timing.delay;
    if (running < 0) return;
    if (running < tween.timing.seconds) return tween.step(Eased(tween.timing.ease, running / tween.timing.seconds));
    tween.owner = nullptr;
    tween.step(1);
    if (tween.done) tween.done();
}

}  // namespace

void Value(Object& owner, float from, float to, Timing timing, std::function<void(float)> step, Done done) {
    Begin(owner, from, to, timing, std::move(step), std::move(done));
}

void Value(Object& owner, Vec2 from, Vec2 to, Timing timing, std::function<void(Vec2)> step, Done done) {
    Begin(owner, from, to, timing, std::move(step), std::move(done));
}

void MoveTo(Object& object, Vec3 to, Timing timing, Done done) {
    const auto place = [&object](Vec3 position) { object.SetPosition(position); };
    Begin(object, object.position(), to, timing, place, std::move(done));
}

void Stop(Object& owner) {
    for (Running& tween : tweens) {
        if (tween.owner == &owner) tween.owner = nullptr;
    }
}

void StepAll() {
    // A tween that a callback begins waits for the next frame.
    auto tween = tweens.begin();
    for (std::size_t left = tweens.size(); left > 0; --left, ++tween) {
        if (tween->owner && tween->owner->activeInHierarchy()) Log::Guarded("tween", [&] { Advance(*tween); });
    }
    tweens.remove_if([](const Running& ended) { return !ended.owner; });
}

}  // namespace Tween
}  // namespace Kestrune
