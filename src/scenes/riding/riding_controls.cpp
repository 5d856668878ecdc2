/*
 * Builds the touch controls and the free-look camera of a riding scene. Each function makes its
 * object, adds the component that does the work, fills in its settings and returns a reference, so
 * that the caller can adjust it further.
 */
#include "scenes/riding/riding_controls.h"

#include "engine/graphics/virtual_camera.h"
#include "engine/scene/object.h"
#include "world/cameras/cam_pan.h"
#include "world/controls/joystick.h"
#include "world/controls/ui_axis.h"

namespace Kestrune {

FixedJoystick& AddJoystick(Kit::Parent parent, Kit::Place place) {
    const Kit::Stick pictures = Kit::AddStick(parent, "joystick", place);
    auto& stick = pictures.base.object().Add<FixedJoystick>();
    stick.background = pictures.base;
    stick.handle = pictures.handle;
    stick.handleRange = 0.6f;
    stick.deadZone = 0.12f;
    return stick;
}

UIAxis& AddAxisButton(Kit::Parent parent, std::string name, AxisDirection direction, Kit::Place place, Kit::Tone tone,
                      std::string_view icon) {
    using enum AxisDirection;
    // The direction's value is the index, so the order has to match the enum: up is 2 and finds
    // "up".
    constexpr std::string_view kArrows[] = {"left", "right", "up", "down"};
    Button& face =
        Kit::AddRoundButton(parent, std::move(name), icon.empty() ? kArrows[int(direction)] : icon, place, tone);
    auto& axis = face.object().Add<UIAxis>();
    axis.horizontal = direction == left || direction == right;
    // Left sets both flags and up sets neither.
    axis.inverseValue = direction == left || direction == down;
    axis.releasesBothAxes = false;
    axis.alphaNormal = 0.9f;
    return axis;
}

VirtualCamera& AddFreeLookCamera(Object* parent) {
    auto& camera = Object::Create("vCamFreeLook", parent).Add<VirtualCamera>();
    camera.placedByScript = true;
    camera.blendSeconds = 0.7f;
    auto& orbit = camera.object().Add<CamPAN>();
    orbit.distanceBetweenCameraAndTarget = 23;
    orbit.mouseRotateSpeed = 2.6f;
    orbit.groundDistance = 2;
    orbit.minXRotAngle = -10;
    orbit.maxXRotAngle = 65;
    orbit.rotX = 12;
    // It starts switched off, so a caller has to enable it before it can turn the camera.
    orbit.SetEnabled(false);
    return camera;
}

}  // namespace Kestrune
