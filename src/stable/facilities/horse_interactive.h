#pragma once

#include "engine/scene/component.h"
#include "player_data/horse/horse.h"
#include "world/motion/horse_animators.h"

namespace Kestrune {

class HorseInteracMgr;
class ParticleSystem;

/// A ridden horse in a facility. A tap on any collider at or below this object sets it turning for a few seconds; a
/// model that stands off to one side of it thus goes round in a circle.
class HorseInteractive : public Component {
public:
    /// The model to dress. Its child "Rider" holds "RiderMk8" and "F_RiderMk8"; a lead rope, when the model has one, is
    /// a "LeadRope" in the right hand, "hand_r", of one of them.
    Ref<Object> horseRoot;
    bool move = true;
    float barIncrease = 0.03f;    ///< For each second of turning.
    int xp = 100;                 ///< For a full bar.
    HorseAnimators animators;     ///< The rider's is that of the model in use.
    float timeToReset = 3;        ///< Seconds from the last tap until the horse slows.
    float maxSpeedRotation = 50;  ///< Degrees a second.
    float accRotation = 8;        ///< It slows at half this rate.
    float animationRotation = 0.7f;
    float animationSpeedMax = 0.7f;
    float animtionRotAcc = 1.2f;
    bool useFX1 = true, useFX2 = true;
    float speedFX1 = 20, speedFX2 = 20;  ///< Above which each effect plays.
    Ref<ParticleSystem> fx1, fx2;

    const HorsePtr& horse() const { return _horse; }
    float currentSpeed() const { return _currentSpeed; }

    /// The horse may be null.
    void SetHorse(HorseInteracMgr& aMgr, HorsePtr aHorse, bool aRefreshDetail);
    /// Seats the rider of the player's gender, in the everyday outfit.
    void SetRider();
    void SetRiderMountedActive(bool aActive);
    /// Moves the lead rope, in the same grip, into the hand of "F_RiderMk8". Without either it does nothing.
    void SetupRopeToFemale();
    void Stop();
    void PlayIdle() { animators.PlayIdle(); }
    void PassVarToAnimator(std::string_view aName, float aValue) { animators.SetFloat(aName, aValue); }

    void CheckClick();
    /// Takes a screen point.
    void CheckClickOnHorse(Vec2 aPos);
    /// One frame of turning.
    void Rotate();
    void CheckFx(ParticleSystem* aFx, float aSpeedMin) const;

    void Update() override;

private:
    void StandStill();

    float _speedTarget = 0, _currentSpeed = 0;
    float _lastTimeClick = 0;
    float _rotAnim = HorseAnimators::kStraight, _rotAnimTarget = HorseAnimators::kStraight;
    Ref<HorseInteracMgr> _interactiveMgr;
    HorsePtr _horse;
    Ref<Object> _modelRiderMounted;
};

}  // namespace Kestrune
