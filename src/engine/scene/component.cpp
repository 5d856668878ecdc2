/*
 * Drives a component's life cycle from its flags: Refresh compares them with what the component
 * was last told and makes the calls that are due.
 */
#include "engine/scene/component.h"

#include "engine/scene/stage.h"

namespace Kestrune {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_object) Refresh();
}

void Component::StartRoutine(Routine routine) {
    if (!_object->activeInHierarchy()) return;
    Stage& stage = Stage::Get();
    stage._routines.push_back({this, std::move(routine)});
    stage.Resume(stage._routines.back());
}

void Component::StopRoutines() {
    for (Stage::RunningRoutine& running : Stage::Get()._routines) running.stopped |= running.owner == this;
}

void Component::Refresh() {
    Stage& stage = Stage::Get();
    const auto active = [this] { return _object->activeInHierarchy() && !_ending; };
    if (!_awake) {
        if (!active()) return;
        // While something is being built, waking is put off, so Awake does not meet a half-made
        // object.
        if (stage._building > 0) return stage._unwoken.push_back(this);
        _awake = true;
        Stage::Call(*this, &Component::Awake);
    }

    if (!active()) StopRoutines();
    // Asked afresh, since Awake may have switched things off. The flag flips before the callback,
    // so a nested Refresh does not repeat it.
    if (_running == (active() && _enabled)) return;
    _running = !_running;
    if (_running && !_started) stage._unstarted.push_back(this);
    Stage::Call(*this, _running ? &Component::OnEnable : &Component::OnDisable);
}

}  // namespace Kestrune
