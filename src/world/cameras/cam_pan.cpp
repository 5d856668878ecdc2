/*
 * Swings the camera around a target. Update turns mouse or touch into pitch and yaw, and
 * LateUpdate eases the rotation towards them and places the camera, by then with the frame's other
 * updates done. Walls pull it closer and the ground pushes it up. SetFreeLook turns the orbit on
 * and off and shifts the priorities to match.
 */
#include "world/cameras/cam_pan.h"

#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"

namespace Kestrune {

void CamPAN::Awake() {
    if (!mainCamera) mainCamera = Camera::main();
}

void CamPAN::SetCamPos() {
    if (!mainCamera) mainCamera = Camera::main();
    if (mainCamera) mainCamera->object().SetPosition(-kForward * distanceBetweenCameraAndTarget);
}

void CamPAN::Update() {
    if (lockMove || lockMove2) {
        // In touch mode this sends the view easing back to zero pitch and yaw; the mouse angles
        // are kept.
        _swipeDirection = {};
    } else if (rotateMethod == RotateMethod::Mouse) {
        rotX = std::clamp(rotX - Input::MouseY() * mouseRotateSpeed, minXRotAngle, maxXRotAngle);
        rotY += Input::MouseX() * mouseRotateSpeed;
    } else if (!Input::touches().empty() && Input::touches().front().phase == TouchPhase::moved) {
        _swipeDirection += Input::touches().front().delta * Time::deltaTime() * touchRotateSpeed;
        // Only the pitch is limited, so the yaw can go full circle.
        _swipeDirection.y = std::clamp(_swipeDirection.y, minXRotAngle, maxXRotAngle);
    }
}

void CamPAN::LateUpdate() {
    constexpr float kProbeHeight = 10, kOverTarget = 1, kRiseSpeed = 2, kWallClearance = 1.2f;
    if (!target) return;
    const Quat wanted =
        rotateMethod == RotateMethod::Mouse ? Euler(rotX, rotY, 0) : Euler(_swipeDirection.y, -_swipeDirection.x, 0);
    // At 0.25, a view 40 degrees off closes by 10 in one frame and by 7.5 in the next.
    _cameraRot = Slerp(_cameraRot, wanted, slerpValue);

    const Vec3 centre = target->position();
    const Vec3 outward = _cameraRot * -kForward;
    const auto wall =
        Physics::SphereCast(centre, kWallClearance, outward, distanceBetweenCameraAndTarget, MaskOf(Layer::walls));
    // A wall met at 0.5 still leaves the eye 1.2 out, so it does not sink into the target.
    Vec3 eye = centre + outward * (wall ? std::max(wall->distance, kWallClearance) : distanceBetweenCameraAndTarget);
    // The ray starts 10 above the eye to find ground that the eye has dropped below. Ground at
    // height 3 with a distance of 1 keeps the eye at 4 or higher.
    if (const auto ground = Physics::Raycast(eye + kUp * kProbeHeight, kDown, kInfinity, groundLayer)) {
        eye.y = std::max(eye.y, ground->point.y + groundDistance);
    }
    if (eye.y < centre.y + kOverTarget) eye.y += kRiseSpeed * Time::deltaTime();

    if (mainCamera) mainCamera->object().SetPosition(eye).LookAt(centre);
}

void SetFreeLook(VirtualCamera& freeLook, VirtualCamera* follow, Object& subject, bool on) {
    if (CamPAN* orbit = freeLook.object().Get<CamPAN>()) {
        Object* pivot = subject.Find("Pivot");
        if (on) orbit->target = pivot ? pivot : &subject;
        orbit->SetEnabled(on);
    }
    if (on) freeLook.follow = subject;
    // A `follow` at priority 10 puts free look at 20.
    freeLook.priority = on ? (follow ? follow->priority : 0) + kTakeOverPriority : 0;
    if (!on && follow) follow->MoveToTop();
}

}  // namespace Kestrune
