/*
 * Trigger components along the course that pass a horse's contact on to its WorldHorseCross, which
 * does the rest; colliders without one are ignored. Waypoints and the run-out look only on the
 * touching object itself, while faults and the finish also search its parents, so there a part of
 * the horse is enough.
 */
#include "competitions/cross_country/course_markers.h"

#include "competitions/cross_country/world_horse_cross.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"

namespace Kestrune {

void WorldHorseCrossWp::OnTriggerEnter(Collider& other) {
    auto* horse = other.object().Get<WorldHorseCross>();
    if (horse && !isObstacle) horse->OnEnterWp(*this);
}

void CrossFault::OnTriggerEnter(Collider& other) {
    if (!Strings::Contains(Strings::Lower(other.object().name), "salto")) return;
    if (auto* horse = other.object().GetInParent<WorldHorseCross>()) horse->OnFault(this);
}

void CrossFinishLine::Start() {
    _audio = object().Get<AudioSource>();
}

void CrossFinishLine::OnTriggerEnter(Collider& other) {
    Log::Info("FINISH COLIDOU {}", object().name);
    auto* horse = other.object().GetInParent<WorldHorseCross>();
    if (!horse) return;
    horse->OnFinishLine();
    PlayAudio();
}

void CrossFinishLine::PlayAudio() {
    constexpr float kQuietSeconds = 30;
    // Sounding at 100 s keeps it silent up to and including 130 s. The mark starts at 0, so the
    // first 30 s of Time::time() are silent too.
    if (!_audio || Time::time() <= _lastTimePlayAudio + kQuietSeconds) return;
    _audio->Play();
    _lastTimePlayAudio = Time::time();
}

void CrossRunOut::OnTriggerEnter(Collider& other) {
    if (auto* horse = other.object().Get<WorldHorseCross>()) horse->pace.PullUp();
}

}  // namespace Kestrune
