/*
 * Moves a figure by the axes and turns it with the mouse. Moving comes before turning, and the
 * speed is chosen after the move, so a turn or a change of pace shows in the next frame's step.
 */
#include "world/dev/c_control.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/object.h"

namespace Kestrune {

void CControl::DoMove() {
    if (Input::GetKeyDown("space")) JumpFunction().Execute();
    if (Input::GetKeyDown("x")) TelekinesisFunction().Execute();
}

void CControl::Update() {
    Move();
    Rotate();
}

void CControl::Move() {
    const float h = Input::Horizontal();
    const float v = Input::Vertical();
    const float seconds = Time::deltaTime();
    if (characterController) {
        // Falling gains speed from frame to frame, reaching -9.87 after a second at the default
        // gravity, and landing clears it.
        verticalSpeed = characterController->grounded() ? 0 : verticalSpeed - gravity * seconds;
        characterController->Move(((object().forward() * v + object().right() * h) * speed + kUp * verticalSpeed) *
                                  seconds);
    }

    const bool running = Input::GetKey("left shift");
    speed = running ? kRunSpeed : kWalkSpeed;
    if (!animator) return;
    animator->SetBool("isWalking", v != 0 || h != 0);
    animator->SetFloat("factor", running ? 1 : 0);
}

void CControl::Rotate() {
    object().Rotate(kUp, Input::MouseX() * mouseSensitivity);
    if (!cameraHolder) return;
    Vec3 angles = cameraHolder->localEulerAngles();
    // DeltaAngle turns a reading of 350 into -10. Without it, looking slightly up would be clamped
    // to downLimit.
    angles.x = std::clamp(DeltaAngle(0, angles.x) - Input::MouseY() * mouseSensitivity, upLimit, downLimit);
    cameraHolder->SetLocalRotation(Euler(angles));
}

}  // namespace Kestrune
