/*
 * Knocks a bar down and puts it back. Setup counts the bar and enables it, a touch by the horse
 * starts the fall, Update lowers it to `groundLevel`, and ShouldRearm decides when it is raised
 * again.
 */
#include "competitions/jumping/match_obstacle.h"

#include "competitions/jumping/match_manager.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace Kestrune {
namespace {

constexpr float kFallingSpeed = 20;
constexpr float kQuietSeconds = 0.8f;

}  // namespace

void MatchObstacle::Setup() {
    Raise();
    ++MatchManager::instance().currentEvent->numObstacle;
    _init = true;
}

void MatchObstacle::Raise() {
    _passou = _colisao = _chao = false;
    const Vec3 place = object().localPosition();
    object().SetLocalPosition({place.x, MatchManager::instance().currentEvent->obstaculoAltura, place.z});
}

void MatchObstacle::Update() {
    if (!_init) return;
    if (ShouldRearm()) Raise();
    if (!_colisao || _chao) return;

    const Vec3 place = object().position();
    const float y = place.y - kFallingSpeed * Time::deltaTime();
    _chao = y <= groundLevel;
    object().SetPosition({place.x, std::max(y, groundLevel), place.z});
}

void MatchObstacle::OnTriggerEnter(Collider& other) {
    if (!_init || _chao || !IsHorseOnCourse(other)) return;
    _colisao = true;
    // `_passou` takes Fault's answer, so a touch that gets false leaves a later one free to try
    // again.
    if (!_passou && _cavaloCorrente) _passou = Fault(kQuietSeconds);
}

}  // namespace Kestrune
