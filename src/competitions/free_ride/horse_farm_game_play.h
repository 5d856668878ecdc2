#pragma once

#include "competitions/pushed_horse.h"
#include "engine/math/math.h"
#include "player_data/horse/horse.h"

namespace Kestrune {

class CharacterController;
class Joystick;

/// The horse of the free ride, which the player steers, pushes and jumps where they like. Its object has a character
/// controller and the child "Model".
class HorseFarmGamePlay : public PushedHorse {
public:
    Ref<Joystick> variableJoystick;  ///< Without one, `SetTurn` steers.

    float staminaMin = 0.2f, staminaMax = 1;
    float staminaRecuperaFator = 160;
    float gravity = 4000;  ///< Times the frame time, the speed at which a grounded horse is pressed down.
    float jumpSpeed = 15;
    float gravityJump = 20;

    const HorsePtr& horse() const { return _horse; }
    /// Only riding backward lowers it.
    float staminaCorrent() const { return _staminaCorrent; }

    void SetupHorse(HorsePtr aHorse);
    /// One frame of more or less push, by the sign. A moving horse slows to a walk and no further; a standing one
    /// backs.
    void SetPushTouch(int aValue) { Throttle(float(aValue)); }
    void SetTurn(float aValue) { _turn = aValue; }
    /// The horse takes off at its next move on the ground, unless it is in a jump now.
    void Jump();
    /// The same, once there is a horse.
    void SetJumpTouch();
    /// The same, if the space bar went down in this frame.
    void SetJump();
    void setJumpOrder() { _jumpOrder = true; }
    /// One frame of gentle braking.
    void ReduceSpeed();
    /// Plays the audio source of that object, unless it is playing.
    static void PlaySound(Object* aSource);
    void Call_Quit();

    void Start() override;
    void Update() override;

private:
    void Throttle(float input);
    void RecoverStamina();
    void Steer();
    void Move();
    void TakeOff();

    HorsePtr _horse;
    float _staminaCorrent = 1;
    float _turn = 0;
    bool _jumpOrder = false;
    Vec3 _direction;  ///< The velocity of the last move.
    Ref<CharacterController> _controller;
};

}  // namespace Kestrune
