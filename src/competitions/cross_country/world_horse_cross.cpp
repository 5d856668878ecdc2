/*
 * Carries one horse through a race, from its setup to the finish line. SetCrossMgr, SetHorse and
 * CalcAttributes fill in the entry, the rider and the pace, and Update then waits until the event
 * lets horses move. From there each frame refreshes the race time, settles stamina and hands over
 * to the rival's or the player's riding. The course reports markers, faults and the finish through
 * the On... methods, which pass them to the pace or the race manager.
 */
#include "competitions/cross_country/world_horse_cross.h"

#include "competitions/cross_country/course_markers.h"
#include "competitions/cross_country/world_horse_cross_mgr.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/physics/character_controller.h"
#include "world/cameras/cam_pan.h"
#include "world/controls/ui_axis.h"
#include "world/look/world_custom_char.h"
#include "world/motion/hoof_effects.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {
namespace {

constexpr float kFaultGuardSeconds = 1;

AudioSource* SourceOf(const Object* speaker) {
    return speaker ? speaker->Get<AudioSource>() : nullptr;
}

}  // namespace

void WorldHorseCross::Awake() {
    _characterController = object().Get<CharacterController>();
    _model = object().Find("horse_Mk8");
    _audioHorse = SourceOf(object().Find("AudioSRC"));
    _audioFault = SourceOf(object().Find("AudioFault"));
    dust = object().GetInChildren<ParticleSystem>();
    animators.SetPlaybackSpeed(animationSpeedFator);
}

void WorldHorseCross::OnEnable() {
    pace.currentSpeed = 0;
    animators.Straighten();
    SetPitch(_model, 0);
}

void WorldHorseCross::Start() {
    // These axes are static, so input left from before would otherwise steer the horse as soon as
    // it may move.
    UIAxis::horizontalValue = UIAxis::verticalValue = 0;
}

void WorldHorseCross::OnDisable() {
    _flagAim = false;
}

void WorldHorseCross::SetCam(VirtualCamera* aCam) {
    _vCam = aCam;
    if (vCamFreeLook) vCamFreeLook->priority = 0;
}

void WorldHorseCross::SetCrossMgr(WorldHorseCrossMgr& aMgr, CrossEventHorsePtr aEntry, CrossMarkers aWps,
                                  CrossMarkers aFences, int aSprintIndex) {
    _crossMgr = aMgr;
    // The event is taken once, here, so the manager must have set currentEvent before. The entry
    // must not be null either, as Update reads it without a check.
    _currentEvent = WorldHorseCrossMgr::currentEvent;
    _crossEventHorse = std::move(aEntry);
    _crossWPs = std::move(aWps);
    _fences = std::move(aFences);
    _crossWpIdxSprint = aSprintIndex;
    // The component is used again for the next race, so progress, time, faults and stamina all
    // start afresh.
    _currentCrossWp = 0;
    _phaseTime = 0;
    _faultCount = 0;
    pace.Rest();
}

void WorldHorseCross::SetHorse(HorsePtr aHorse, bool aIsAI, bool aRefreshDetail, float aLane) {
    _horse = std::move(aHorse);
    _isAI = aIsAI;
    _wpCurrentPadding = aLane;
    if (aRefreshDetail) WUI_Util::SetupHorseDetail(&object(), _horse.get());
    // SetRider chooses by _isAI, so it has to follow the assignments above.
    SetRider();
    Stop();
}

void WorldHorseCross::SetRider() {
    WorldCustomChar* look = WorldCustomChar::instance;
    if (!look) return;
    const int gender = _isAI ? Random::Range(1, 3) : look->GetCurrentGender();
    const bool female = gender == int(EGender::female);
    // Both riders are children of the same horse. The other one is hidden in case an earlier race
    // showed it.
    SetActive(object().Find(female ? "Rider_Mounted" : "F_Rider_Mounted"), false);
    _modelRiderMounted = object().Find(female ? "F_Rider_Mounted" : "Rider_Mounted");
    if (!_modelRiderMounted) return;

    SetRiderMountedActive(true);
    animators.riderAnimator = _modelRiderMounted->GetInChildren<Animator>();
    _isAI ? look->BindModelRandom(_modelRiderMounted, true, gender) : look->BindModel(_modelRiderMounted, true);
}

void WorldHorseCross::CalcAttributes(const WorldFacilityData* aFacilityData) {
    // Needs the horse and _isAI from SetHorse. Each call draws a rival's form again, so one call a
    // race keeps its band steady.
    if (_isAI) return pace.CalcForRival(*_horse);
    pace.CalcForPlayer(*_horse, aFacilityData ? aFacilityData->GetBonus() : FacilityBonus());
}

void WorldHorseCross::Stop() {
    // Only the speed is zeroed: the throttle in pace keeps its value until the attributes are
    // calculated or PullUp is called.
    pace.currentSpeed = _input.x = _HorizontalInputAcumulative = 0;
    _jump.End();
    _rotAnim = HorseAnimators::kStraight;
    animators.SetFloat("Speed", 0);
    animators.Straighten();
    UpdateDust(dust, 0);
    UpdateHoofSound(_audioHorse, 0);
}

void WorldHorseCross::Update() {
    // The sound is told of speed 0 on the way out, since the riding code that would otherwise
    // update it is not reached.
    if (!canMove()) return UpdateHoofSound(_audioHorse, 0);
    // Horses may still move once the event has ended, so the state is tested as well: the time is
    // copied only while the race is on.
    if (!_crossEventHorse->ended && _currentEvent->eventState == ECrossEventState::started) {
        _phaseTime = _currentEvent->totalTime();
    }
    // Stamina goes first: it is judged by the throttle of the last frame, and the cap that results
    // already holds for this frame's move.
    pace.UpdateStamina();
    _isAI ? UpdateRival() : UpdatePlayer();
}

void WorldHorseCross::FixedUpdate() {
    if (!_model) return;
    // When no tilt comes back, the last known pitch stays in use.
    _inclinacao = TiltToGround(*_model, _modelRiderMounted, animators.itemAnimator, groundLayer).value_or(_inclinacao);
}

void WorldHorseCross::SetMoveAnimotorVar() {
    const float speed = pace.normalisedSpeed();
    // The speed is a share of the base maxSpeed, not of this horse's own top, so it can pass 1:
    // 86.8 / 70 is 1.24. The curve has to cover that.
    animators.SetGait(speed, speedAnimationCurve.Evaluate(speed) * animationSpeedFator);
    if (_isAI) animators.VaryIdle(speed != 0);
}

void WorldHorseCross::ChekAnimation() {
    if (pace.currentSpeed > 0) _footsteps.Update(animators.riderAnimator);
}

void WorldHorseCross::DisableOrbitCam() {
    if (_flagAim) SetCamFreeLook(false);
}

void WorldHorseCross::SetCamFreeLook(bool aActive) {
    // Without the camera _flagAim stays false, so ChangeOrbitCam cannot switch on a mode that has
    // nothing to show.
    if (!vCamFreeLook) return;
    _flagAim = aActive;
    SetFreeLook(*vCamFreeLook, _vCam, object(), aActive);
}

void WorldHorseCross::OnEnterWp(const WorldHorseCrossWp& aWp) {
    if (aWp.index != _crossWpIdxSprint) return;
    // PassSprintMarker must stay first in the condition: it also records the time from which a
    // rival counts its sprint delay.
    if (pace.PassSprintMarker() && !_isAI && _crossMgr) _crossMgr->ShowSprintSignal();
}

void WorldHorseCross::OnFault(const CrossFault* aFault) {
    // One knock can report several touches. After a fault at second 10, nothing counts until
    // second 11 has passed.
    if (!aFault || Time::time() <= _lastFaultTime + kFaultGuardSeconds) return;
    // The time is noted before the rival's draw, so a rival that is let off is not drawn again at
    // the next touch of the same fence.
    _lastFaultTime = Time::time();
    // A rival gets away with seven in nine.
    if (_isAI && Random::Range(0.f, 9.f) > 2) return;
    pace.TakeFault();
    ++_faultCount;
    if (!_isAI && _audioFault) _audioFault->Play();
}

void WorldHorseCross::OnFinishLine() {
    if (_crossMgr) _crossMgr->HorseEndPhase(_crossEventHorse);
}

}  // namespace Kestrune
