#pragma once

#include <vector>

#include "competitions/cross_country/cross_pace.h"
#include "competitions/cross_country/world_horse_cross_event.h"
#include "engine/math/curve.h"
#include "engine/scene/object.h"
#include "world/motion/footsteps.h"
#include "world/motion/horse_animators.h"
#include "world/motion/horse_jump.h"
#include "world/motion/slope.h"

namespace Kestrune {

class AudioSource;
class CharacterController;
class CrossFault;
class Joystick;
class ParticleSystem;
class VirtualCamera;
class WorldFacilityData;
class WorldHorseCrossMgr;
class WorldHorseCrossWp;

using CrossMarkers = std::vector<Ref<WorldHorseCrossWp>>;

/// One horse in a cross-country race, the player's or a rival. It follows the course markers by itself; the player
/// sets its throttle, shifts its lane and makes it jump. One component serves a start place through all three races.
///
/// It looks for the children "horse_Mk8", "Rider_Mounted", "F_Rider_Mounted", "AudioSRC", "AudioFault" and "Pivot",
/// and does without those that are missing.
class WorldHorseCross : public Component {
public:
    CrossPace pace;
    HorseAnimators animators;
    Curve speedAnimationCurve{{0, 0.5f}};  ///< Playback speed by normalised speed.
    float animationSpeedFator = 2;
    Curve rotationAccCurve{{0, 1.f}};  ///< How readily it turns, by normalised speed.
    float rotationSpeedFator = 2;
    float _wpPadding = 10;  ///< Lanes reach 1.2 times this to either side.
    float _gravity = kFallSpeed;
    LayerMask groundLayer = MaskOf(Layer::ground);
    Ref<VirtualCamera> vCamFreeLook;
    Ref<Joystick> joystick;
    bool _autoTurn = true;  ///< Off beyond the last marker, where the player steers by the camera.

    // Before a race, in this order.

    void SetCam(VirtualCamera* aCam);
    void SetCrossMgr(WorldHorseCrossMgr& aMgr, CrossEventHorsePtr aEntry, CrossMarkers aWps, CrossMarkers aFences,
                     int aSprintIndex);
    void SetHorse(HorsePtr aHorse, bool aIsAI, bool aRefreshDetail, float aLane);
    void PlayIdle() { animators.PlayIdle(); }
    /// Only the player's horse gains from the facilities.
    void CalcAttributes(const WorldFacilityData* aFacilityData);
    void Stop();

    const HorsePtr& horse() const { return _horse; }
    bool isAI() const { return _isAI; }
    bool isJumping() const { return _jump.isJumping(); }
    float currentSpeed() const { return pace.currentSpeed; }
    /// Its lane, in units to the right of the markers.
    float wpCurrentPadding() const { return _wpCurrentPadding; }
    /// Its race time, which stands once it has finished.
    float phaseTime() const { return _phaseTime; }
    int faultCount() const { return _faultCount; }
    // As shares of its own top speed.
    float GetCurrentSpeedNormal() const { return pace.currentSpeed / pace.maxSpeedCalc(); }
    float GetSpeedTargetNormal() const { return pace.speedTarget() / pace.maxSpeedCalc(); }
    PaceTip GetTip() const { return pace.GetTip(); }

    void CallJump();
    void ChangeOrbitCam() { SetCamFreeLook(!_flagAim); }
    void DisableOrbitCam();
    /// Plays the rider's footsteps.
    void ChekAnimation();
    void SetRiderMountedActive(bool aActive) { SetActive(_modelRiderMounted, aActive); }
    void SetIdleAlt(bool aOn) { animators.SetIdleAlt(aOn); }

    // From the course.

    void OnEnterWp(const WorldHorseCrossWp& aWp);
    void OnFault(const CrossFault* aFault);
    void OnFinishLine();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

private:
    bool canMove() const { return _currentEvent && _currentEvent->CanHorseMove(); }
    void SetRider();
    void SetCamFreeLook(bool aActive);
    void SetMoveAnimotorVar();

    // world_horse_cross_riding.cpp
    void UpdateRival();
    void UpdatePlayer();
    void ReadInput();
    void SteerPlayer();
    void ShiftLane();
    void SteerToMarker();
    void RotateRelativeCamera();
    /// The share of a turn that it makes in this frame.
    float turnShare() const;
    /// Moves for one frame. Gives whether something stood in the way.
    bool Advance(Vec3 sideways = {});
    /// The point in its lane beside a marker; nothing beyond the last.
    std::optional<Vec3> LanePoint(std::size_t marker) const;
    void CheckMarker();
    void ChekRotationBetweenWps();
    void Jump();
    void ContinueJump();

    Ref<CharacterController> _characterController;
    Ref<Object> _model;
    Ref<Object> _modelRiderMounted;
    Ref<VirtualCamera> _vCam;
    Ref<AudioSource> _audioHorse;
    Ref<AudioSource> _audioFault;
    Ref<ParticleSystem> dust;

    HorsePtr _horse;
    bool _isAI = false;
    Ref<WorldHorseCrossMgr> _crossMgr;
    CrossEventPtr _currentEvent;
    CrossEventHorsePtr _crossEventHorse;
    float _phaseTime = 0;

    CrossMarkers _crossWPs;
    CrossMarkers _fences;
    int _crossWpIdxSprint = 0;
    std::size_t _currentCrossWp = 0;  ///< The next to reach.
    float _wpCurrentPadding = 0;
    float _wpCurrentPaddingDesloc = 0;  ///< How far lane changes have carried it sideways.
    Vec3 _deslocVector;                 ///< This frame's part of that.

    Vec2 _input;
    float _HorizontalInputAcumulative = 0;  ///< The ramp of the on-screen lane buttons.
    bool _flagAim = false;                  ///< Free look is on.
    float _rotAnim = HorseAnimators::kStraight;
    float _inclinacao = 0;  ///< The ground's pitch, 0..360.
    HorseJump _jump;
    bool _aiJumpedCurrentObstacle = false;
    float _lastFaultTime = 0;
    int _faultCount = 0;
    Footsteps _footsteps = Footsteps::Leading();
};

}  // namespace Kestrune
