#pragma once

#include <memory>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/object.h"
#include "player_data/levels/horse_action_anim.h"
#include "world/motion/footsteps.h"
#include "world/motion/horse_animators.h"
#include "world/motion/horse_jump.h"
#include "world/routes/world_path.h"

namespace Kestrune {

class AudioSource;
class CharacterController;
class Horse;
class Joystick;
class ParticleSystem;
class VirtualCamera;
class Waypoint;
class WorldActionPoint;

/// One horse on the farm: ridden, led by the reins to an action point, or wandering by itself.
///
/// It looks for the children "horse_Mk8", "Rider_Mounted", "F_Rider_Mounted", "AudioSRC" and "Pivot", and does
/// without those that are missing. Speeds are units a second, turn rates degrees a second.
class WorldHorseControl : public Component {
public:
    Ref<Joystick> joystick;
    HorseAnimators animators;
    LayerMask groundLayer = MaskOf(Layer::ground);
    Curve speedAnimationCurve{{0, 0.5f}};  ///< Playback speed by share of top speed.
    float animationSpeedFator = 2;
    float maxSpeed = 70;
    float maxPullSpeed = 20;
    float maxPullAnimationSpeed = 1.2f;
    float acceleration = 10;
    float deAcceleration = 10;
    float maxRotationFator = 40;       ///< Turning while reined back, at a standstill.
    float minRotationFator = 10;       ///< The same at top speed.
    Curve rotationAccCurve{{0, 1.f}};  ///< How readily it turns, by share of top speed.
    float rotationSpeedFator = 2;
    std::shared_ptr<WorldPath> worldpath = std::make_shared<WorldPath>();  ///< Copies share their template's.

    void CopyInspectorDataFrom(const WorldHorseControl& aHC);
    /// A horse that is not `aIsAI` is the player's and shows its rider. `aRefreshDetail` puts on its coat.
    void SetHorse(std::shared_ptr<Horse> aHorse, bool aIsAI, bool aRefreshDetail);
    void Stop();
    void PlayIdle() { animators.PlayIdle(); }

    const std::shared_ptr<Horse>& horse() const { return _horse; }
    float currentSpeed() const { return _currentSpeed; }
    bool doingAction() const { return _doingAction; }
    bool isJumping() const { return _jump.isJumping(); }

    // In the player's hands.

    void SetIsPulling(bool aPullling);
    bool GetIsPullling() const { return _isPulling; }
    /// Sets or clears where it is led.
    void ActionPointWasSelected(WorldActionPoint* aActionPoint);
    /// Begins an action, or with `none` ends it.
    void SetAction(EHorseActionAnim aAction, float aAnimSpeed, float aCrinaAnimSpeed);
    void CallJump();

    void SetCam(VirtualCamera* aCam);
    void Setupcam();
    void ChangeOrbitCam() { SetCamFreeLook(!_flagAim); }
    void DisableOrbitCam();

    // Left to itself.

    /// It stands at this waypoint, and goes on from there.
    void SetCurrentAIP(Object* aWP);
    void SetKeepIdle(bool aKeep) { _keepIdle = aKeep; }
    /// It waits for as long as the rider stands at its menu.
    void SetAiCloseToRider(bool aValue);

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

private:
    float normalisedSpeed() const { return _currentSpeed / maxSpeed; }
    /// The share of a turn that it makes in this frame.
    float turnShare() const;
    void DisableMounteds();
    void ShowRider();
    void SetCamFreeLook(bool aActive);
    void RefreshAnimators();
    /// Goes forward for one frame. Gives whether something stood in the way.
    bool Advance(bool fall);

    // world_horse_riding.cpp
    void UpdatePlayer();
    bool steersByCamera() const;
    void TurnRidden();
    void TurnLed();
    void TurnRelativeToCamera();
    void Move();
    void CheckArrival();
    void UpdateSound();
    void Jump();
    void EndJump();
    void SetFencesSolid(bool solid);

    // world_horse_wandering.cpp
    void Wander();
    void PickTarget();
    bool walksToTarget() const;
    void MoveWandering();
    void TurnWandering();

    Ref<VirtualCamera> _vCam;
    Ref<CharacterController> _characterController;
    Ref<Object> _model;
    Ref<Object> _modelRiderMounted;
    Ref<AudioSource> _audioHorse;
    Ref<ParticleSystem> dusk;

    std::shared_ptr<Horse> _horse;
    bool _isAI = false;
    float _currentSpeed = 0;

    Vec2 _input;
    float _currentRot = 0;  ///< Of a turn while reined back, -1..1.
    float _inclinacao = 0;  ///< The model's pitch, 0..360.
    bool _flagAim = false;  ///< Free look is on.
    bool _isPulling = false;
    bool _doingAction = false;
    Ref<WorldActionPoint> _currentActionPoint;
    Footsteps _footsteps = Footsteps::Leading();
    HorseJump _jump;
    std::vector<Ref<Collider>> _fences;

    Ref<Waypoint> _currentAIWP;
    Ref<Waypoint> _currentAIWP_Target;
    float _aiMoveSpeedTarget = 16;
    float _timeToAiMove = 20;
    float _rotAnim = HorseAnimators::kStraight;
    bool _aiCloseToRider = false;
    bool _keepIdle = false;
};

}  // namespace Kestrune
