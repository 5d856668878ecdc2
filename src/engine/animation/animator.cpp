#include "engine/animation/animator.h"

#include "engine/animation/rig.h"
#include "engine/core/time.h"
#include "engine/scene/active_list.h"

namespace Kestrune {
namespace {

using Condition = AnimatorController::Condition;

constexpr float kUnseenWeight = 1e-3f;

std::string_view WithoutLayer(std::string_view path) {
    for (std::string_view layer : {"Base.", "Base Layer."}) {
        if (path.starts_with(layer)) return path.substr(layer.size());
    }
    return path;
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view nameOrPath) const {
    return name == WithoutLayer(nameOrPath);
}

Animator::Animator(AnimatorControllerPtr controller) {
    SetController(std::move(controller));
}
Animator::~Animator() = default;

void Animator::SetController(AnimatorControllerPtr controller) {
    if (_rig) _rig->Apply();  // Back to the rest pose, which the next rig starts from.
    _rig.reset();
    _controller = std::move(controller);
    if (_controller) {
        for (const auto& [parameter, value] : _controller->defaults) SetFloat(parameter, value);
    }
    Restart();
}

void Animator::SetFloat(std::string_view parameter, float value) {
    for (auto& [name, present] : _parameters) {
        if (name != parameter) continue;
        _settled &= present == value;
        present = value;
        return;
    }
    _parameters.emplace_back(parameter, value);
    _settled = false;
}

float Animator::GetFloat(std::string_view parameter) const {
    for (const auto& [name, value] : _parameters) {
        if (name == parameter) return value;
    }
    return 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (const auto* found = FindState(state)) {
        Enter(*found, 0);
        _playing.back().time = normalizedTime;
    }
}

AnimatorStateInfo Animator::currentState() const {
    return _playing.empty() ? AnimatorStateInfo{}
                            : AnimatorStateInfo{_playing.back().state->name, _playing.back().time};
}

void Animator::OnEnable() {
    ActiveList<Animator>::Add(this);
}

void Animator::OnDisable() {
    ActiveList<Animator>::Remove(this);
    Restart();
}

void Animator::Restart() {
    _playing.clear();
    if (_controller && !_controller->states.empty()) Enter(_controller->states.front(), 0);
}

void Animator::Enter(const AnimatorController::State& state, float fadeSeconds) {
    if (fadeSeconds <= 0) _playing.clear();
    _playing.push_back({.state = &state, .fade = _playing.empty() ? 1.f : 0.f, .fadeSeconds = fadeSeconds});
    _posed = _settled = false;
}

template <class Use>
void Animator::ForEachClip(const Motion& motion, float weight, const Use& use) const {
    if (weight < kUnseenWeight) return;
    if (motion.clip) return use(motion, weight);
    if (motion.blended.empty()) return;

    const float value = GetFloat(motion.parameter);
    const std::size_t next = std::ranges::upper_bound(motion.thresholds, value) - motion.thresholds.begin();
    if (next == 0) return ForEachClip(motion.blended.front(), weight, use);
    if (next == motion.blended.size()) return ForEachClip(motion.blended.back(), weight, use);
    const float t = InverseLerp(motion.thresholds[next - 1], motion.thresholds[next], value);
    ForEachClip(motion.blended[next - 1], weight * (1 - t), use);
    ForEachClip(motion.blended[next], weight * t, use);
}

void Animator::StepAll() {
    for (Animator* animator : ActiveList<Animator>::all()) {
        if (!animator->_playing.empty()) animator->Step(Time::deltaTime());
    }
}

void Animator::Step(float seconds) {
    if (!_settled) TakeTransition();
    for (Playing& playing : _playing) {
        float length = 0;
        ForEachClip(playing.state->motion, 1,
                    [&](const Motion& leaf, float weight) { length += weight * leaf.clip->seconds / leaf.rate; });
        playing.time += seconds * speed / (length > 0 ? length : 1);
        if (playing.fade < 1) playing.fade = std::min(playing.fade + seconds / playing.fadeSeconds, 1.f);
    }
    while (_playing.size() > 1 && _playing[1].fade == 1) _playing.erase(_playing.begin());
    _posed = false;
}

void Animator::TakeTransition() {
    const Playing current = _playing.back();
    _settled = true;
    for (const auto& transition : _controller->transitions) {
        const std::string& name = current.state->name;
        if (transition.from.empty() ? transition.to == name : transition.from != name) continue;
        if (!std::ranges::all_of(transition.when, [this](const Condition& test) { return Holds(test); })) continue;
        _settled = false;
        const auto* next = FindState(transition.to);
        if (!next || current.time < transition.exitTime) continue;

        for (const Condition& condition : transition.when) {
            if (condition.test == Condition::triggered) ResetTrigger(condition.parameter);
        }
        return Enter(*next, transition.fadeSeconds);
    }
}

bool Animator::Holds(const Condition& condition) const {
    const float value = GetFloat(condition.parameter);
    switch (condition.test) {
        case Condition::isTrue:
        case Condition::triggered: return value != 0;
        case Condition::isFalse: return value == 0;
        case Condition::above: return value > condition.threshold;
        case Condition::below: return value < condition.threshold;
    }
    return false;
}

const AnimatorController::State* Animator::FindState(std::string_view nameOrPath) const {
    if (!_controller) return nullptr;
    const auto found =
        std::ranges::find(_controller->states, WithoutLayer(nameOrPath), &AnimatorController::State::name);
    return found == _controller->states.end() ? nullptr : &*found;
}

void Animator::Pose() {
    if (std::exchange(_posed, true)) return;
    if (!_rig) _rig = std::make_unique<Rig>(object());
    float left = 1;
    for (auto playing = _playing.rbegin(); playing != _playing.rend(); ++playing) {
        const float phase = playing->state->loop ? Repeat(playing->time, 1) : Clamp01(playing->time);
        const float share = left * SmoothStep(0, 1, playing->fade);
        ForEachClip(playing->state->motion, share,
                    [&](const Motion& leaf, float weight) { _rig->Add(*leaf.clip, phase, weight); });
        left -= share;
    }
    _rig->Apply();
}

}  // namespace Kestrune
