#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "world/motion/footsteps.h"
#include "world/routes/world_path.h"

namespace Kestrune {

class Animator;
class CharacterController;
class Joystick;
class VirtualCamera;

/// The rider on foot. The models are the children "RiderMk8" and "F_RiderMk8"; free look orbits the child "Pivot".
class WorldRiderControl : public Component {
public:
    Ref<Joystick> joystick;
    Ref<Animator> animator;  ///< Of the model shown; found when unset.
    WorldPath worldpath;
    float timeToStartRun = 2;  ///< Seconds of walking forward.
    float walkSpeed = 9;
    float runSpeed = 9;
    float rotationFator = 50;      ///< Degrees a second at a run; twice that standing.
    bool moveAlternativo = false;  ///< The input points on the screen, instead of turning and driving the rider.

    void SetCam(VirtualCamera* aCam);
    /// Shows the model of the gender, in the saved look.
    void UpdateCustomChar(int aGender);
    void PlayAnimState(std::string_view aAnimState);
    void ChangeOrbitCam() { SetCamFreeLook(!_flagAim); }
    void DisableOrbitCam();
    void SetCamFreeLook(bool aActive);
    /// Lays the trail to the world's current action point, or hides it when there is none.
    void ActionPointWasSelected();

    float currentSpeed() const { return _currentSpeed; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Turn();
    void Drive();
    void DriveByCamera();
    void TimeRun(float drive);
    void Advance(float runFactor);

    Ref<VirtualCamera> _vCam;
    Ref<CharacterController> _characterController;
    Vec2 _input;
    float _currentSpeed = 0;  ///< Negative when backing.
    float _turnVelocity = 0;  ///< Degrees a second, of the turn by camera.
    float _timeStartedMove = 0;
    bool _isRunning = false;
    bool _flagAim = false;  ///< Free look is on.
    Footsteps _footsteps = Footsteps::OnFoot();
};

}  // namespace Kestrune
