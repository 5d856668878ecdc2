/*
 * Merges the stick, keys and axis buttons into one input, and turns a body toward it as seen by
 * the camera. A later source fills an axis only while the earlier ones leave it at 0.
 */
#include "world/controls/steering.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "world/cameras/cam_pan.h"
#include "world/controls/joystick.h"
#include "world/controls/ui_axis.h"

namespace Kestrune {

Vec2 ReadStickOrKeys(const Joystick* stick) {
    Vec2 input = stick ? stick->Direction() : Vec2();
    if (input.x == 0) input.x = Input::Horizontal();
    if (input.y == 0) input.y = Input::Vertical();
    return input;
}

Vec2 ReadSteering(const Joystick* stick) {
    Vec2 input = ReadStickOrKeys(stick);
    if (input.x == 0) input.x = UIAxis::horizontalValue;
    if (input.x == 0) input.x = UIAxis::horizontalJoyValue;
    // Written on every call, so letting go also releases the lock.
    CamPAN::lockMove = input != Vec2();
    return input;
}

float TurnByCamera(Object& body, Vec2 input, float share) {
    const Camera* camera = Camera::main();
    const Quat view = camera ? camera->object().rotation() : body.rotation();
    // Flattened so that the camera's pitch neither tilts the body nor weakens the input. Without a
    // direction the body keeps its rotation.
    const Vec3 direction = Normalized(Flat(view * Vec3(input.x, 0, input.y)));
    if (direction == Vec3()) return 0;
    const Vec3 before = body.forward();
    body.SetRotation(Slerp(body.rotation(), LookRotation(direction), share));
    return SignedAngle(before, body.forward(), kUp);
}

}  // namespace Kestrune
