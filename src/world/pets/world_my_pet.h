#pragma once

#include <deque>
#include <string_view>

#include "engine/scene/object.h"

namespace Kestrune {

class Animator;
class CharacterController;

enum class EMyPetState { none, idle, followingRider, followingHorse, walkingAround, eating, cuddling };

/// Something that a pet does for a while.
struct MyPetAction {
    void StartAction();
    /// 0..1
    float GetProgress() const;

    EMyPetState myPetState = EMyPetState::none;
    float timeStart = 0;
    float duration = 0;
};

/// A pet on the farm. It waits at its spot, or keeps company with the rider or the ridden horse by running to free
/// places ahead of them. Its object also has a character controller.
class WorldMyPet : public Component {
public:
    int id = 0;  ///< In the catalogue.
    LayerMask groundLayer = MaskOf(Layer::ground);
    float maxSpeed = 40;
    float acceleration = 10;

    /// Begins anew: at rest when it is kept idle, and otherwise beside its target.
    void MyStart();
    bool GetKeepIdle() const { return _keepIdle; }
    void SetKeepIdle(bool aKeep, bool aRunStart);
    /// It stays behind, and is put back where it started once its target is well past.
    void SetGoHome();
    /// Takes the rider or the horse as its target, by the world's state.
    void CheckTarget();
    void SetState(EMyPetState aState);

    void SetAnimaorAndModel(Animator* aAnim, Object* aModel);
    void PlayAnimState(std::string_view aAnimState);
    void SetAnimVarBool(std::string_view aVar, bool aValue);

    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    /// Where a run point may lie, ahead of the target and to either side.
    struct RunBounds {
        float forwardMin, forwardMax, sideMin, sideMax;
    };

    void Decide();
    bool IsLeftBehind() const;
    bool IsFreeWay(Vec3 from, Vec3 to) const;
    Vec3 NearTarget(float ahead, float right) const;
    void ChooseRunPoint(RunBounds bounds);
    bool TryRunPoint(Vec3 point);
    bool TryPlace(Vec3 point);
    void PlaceBesideTarget();
    void PlaceBehindTarget();
    void Move();
    void Halt();
    void Turn();

    Ref<Animator> _animator;
    Ref<Object> _model;
    Ref<CharacterController> _characterController;
    Vec3 _originalPos;
    Quat _orignalRot;
    bool _keepIdle = false;
    bool _GoHome = false;

    EMyPetState _currentState = EMyPetState::none;
    EMyPetState _lastFollowState = EMyPetState::none;
    Ref<Object> _target;
    Ref<CharacterController> _TargetcharacterController;
    std::deque<Vec3> _listTargetPosBuffer;  ///< Where the target has been, oldest first.
    Vec3 _wpTarget;                         ///< The run point.
    float _currentSpeed = 0;
    float _timeTick = 0.5f;
    float _nextTimeToWalk = 0;
};

}  // namespace Kestrune
