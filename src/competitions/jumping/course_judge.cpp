/*
 * Supplies the checks and the fault counting that a judge on a fence builds on. ShouldRearm stores
 * the event's current horse and Fault writes to that horse's record, so a horse must have been
 * picked up before a fault is given.
 */
#include "competitions/jumping/course_judge.h"

#include "competitions/jumping/horse_event_data.h"
#include "competitions/jumping/match_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace Kestrune {

void CourseJudge::Start() {
    if (Object* sound = Scene::Find("FAULTSound")) _faultSound = sound->Get<AudioSource>();
}

bool CourseJudge::ShouldRearm() {
    const MatchEventPtr& event = MatchManager::instance().currentEvent;
    if (!event) return false;
    const HorsePtr before = std::exchange(_cavaloCorrente, event->currentHorse);
    // Going from horse A to horse B gives true once; a first horse after none gives true only
    // during horseSelection.
    return (before && before != _cavaloCorrente) || event->state == EEventState::horseSelection;
}

bool CourseJudge::IsHorseOnCourse(const Collider& collider) {
    const std::string name = Strings::Trim(collider.object().name);
    return (name == "ColiderSalto" || name == "ColiderSaltoT") && MatchManager::instance().isPlaying();
}

bool CourseJudge::Fault(float quietSeconds) {
    HorseEventData& run = *_cavaloCorrente->eventData;
    // The time belongs to the horse's record, so judges share it. After a fault at 10.0 with 0.5
    // quiet seconds, a touch at 10.4 is ignored and does not lengthen the wait.
    if (Time::time() - run.timeLastFault <= quietSeconds) return false;
    run.timeLastFault = Time::time();
    ++run.faults;
    if (_faultSound && !_faultSound->isPlaying()) _faultSound->Play();
    return true;
}

}  // namespace Kestrune
