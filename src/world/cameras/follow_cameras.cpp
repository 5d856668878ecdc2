/*
 * Keeps cameras on a moving object by closing part of the remaining gap in each frame.
 * SmoothFollow2 and CameraFollow share one routine, which eases yaw and height separately but
 * holds the level distance exactly. CameraFollow must update its tracker first, because the
 * routine reads the place that the tracker has just taken.
 */
#include "world/cameras/follow_cameras.h"

#include "engine/animation/animator.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace Kestrune {
namespace {

void Trail(Object& camera, const Object& target, float distance, float height, float rotationDamping,
           float heightDamping) {
    const float dt = Time::deltaTime();
    // The camera's own rotation carries the easing from frame to frame, since LookAt leaves it
    // facing along this yaw. Damping 3 and a frame of 0.02 seconds close 6% of the angle; damping
    // 0 keeps the yaw.
    const float yaw = LerpAngle(camera.eulerAngles().y, target.eulerAngles().y, rotationDamping * dt);
    Vec3 eye = target.position() - Euler(0, yaw, 0) * kForward * distance;
    eye.y = Lerp(camera.position().y, target.position().y + height, heightDamping * dt);
    camera.SetPosition(eye).LookAt(target.position());
}

}  // namespace

void CameraControl::Start() {
    _anmtr = object().root().GetInChildren<Animator>();
    _CAMtarget = object().root().Find("ViewTarget");
}

void CameraControl::Update() {
    constexpr float kSwayPerRotation = 0.3f;
    if (!_anmtr) return;
    Vec3 place = object().localPosition();
    place.x = Lerp(place.x, _sway, Time::deltaTime());
    object().SetLocalPosition(place);
    // A Rotation of 0.5 is straight ahead and gives no sway; 1 gives (1 - 0.5) * 0.3 = 0.15. The
    // next frame eases toward it.
    _sway = (_anmtr->GetFloat("Rotation") - 0.5f) * kSwayPerRotation;
    if (_CAMtarget) object().LookAt(_CAMtarget->position());
}

void SmoothFollow2::Update() {
    const Vec2 kDegreesPerScreen{180, -90};
    if (Input::touches().empty()) return;
    const Touch& touch = Input::touches().front();
    if (touch.phase == TouchPhase::began) {
        _firstpoint = touch.position;
        _anglesAtTouch = _angles;
    } else if (touch.phase == TouchPhase::moved) {
        // Measured from where the finger landed, so rounding does not add up. A drag across the
        // full width turns 180 degrees.
        _angles = _anglesAtTouch + (touch.position - _firstpoint) * kDegreesPerScreen / Screen::size();
        object().SetRotation(Euler(_angles.y, _angles.x, 0));
    }
}

void SmoothFollow2::LateUpdate() {
    if (target) Trail(object(), *target, distance, height, rotationDamping, heightDamping);
}

void FollowFollow::Init() {
    if (!target) return;
    object().SetPosition(target->position());
    _posY = target->position().y;
}

void FollowFollow::DoUpdate() {
    if (target) object().SetPosition(Flat(target->position()) + kUp * _posY);
    if (bosta) object().SetRotation(bosta->rotation());
}

void CameraFollow::Start() {
    // Init stores the height that DoUpdate holds; without it the tracker would run at height 0.
    if (target) target->Init();
}

void CameraFollow::Update() {
    if (!target) return;
    target->DoUpdate();
    Trail(object(), target->object(), distance, height, rotationDamping, heightDamping);
}

}  // namespace Kestrune
