/*
 * Converts between world, screen and clip space, all based on `viewSize`, so that picking and
 * drawing agree. Enabled cameras are kept in an `ActiveList`, which `StepAll` walks to fill the
 * target textures.
 */
#include "engine/graphics/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/device.h"
#include "engine/graphics/camera_rig.h"
#include "engine/graphics/view.h"
#include "engine/scene/active_list.h"
#include "engine/scene/object.h"

namespace Kestrune {
namespace {

constexpr float kDesignAspect = 16.f / 9;

Ref<Camera> mainCamera;

}  // namespace

Camera& Camera::CreateMain() {
    Object& object = Object::Create("Main Camera");
    object.Add<CameraRig>();
    mainCamera = object.Add<Camera>();
    return *mainCamera;
}

Camera* Camera::main() {
    // Reads as null once the camera is destroyed, so a stale one is not returned.
    Camera* camera = mainCamera;
    return camera && camera->enabled() && camera->object().activeInHierarchy() ? camera : nullptr;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 local = glm::inverse(object().rotation()) * (point - object().position());
    // The view at distance z is z times `viewSize`, hence the division. A point level with the
    // camera would divide by zero and is put at the centre instead.
    const Vec2 fromCentre = local.z == 0 ? Vec2{} : Vec2(local) / (local.z * viewSize());
    return {(fromCentre + 0.5f) * pixelSize(), local.z};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // The point under the pixel on the plane one unit ahead, where the view measures exactly
    // `viewSize`.
    const Vec3 local((point / pixelSize() - 0.5f) * viewSize(), 1);
    return {object().position(), object().rotation() * Normalized(local)};
}

Mat4 Camera::worldToClip() const {
    // Half the view's size, scaled to the near plane.
    const Vec2 edge = viewSize() * (nearClip / 2);
    // The object's scale is left out, as it is in the two conversions above.
    return glm::frustum(-edge.x, edge.x, -edge.y, edge.y, nearClip, farClip) *
           glm::inverse(Compose(object().position(), object().rotation(), Vec3(1)));
}

Vec2 Camera::viewSize() const {
    const float aspect = pixelSize().x / pixelSize().y;
    // At 4:3 this is 1.33, which brings the width from 1.33 to 1.78 times the unwidened height, as
    // at 16:9. Target textures are not widened.
    const float widening = targetTexture ? 1 : std::max(1.f, kDesignAspect / aspect);
    return Vec2(aspect, 1) * (2 * std::tan(Radians(fieldOfView) / 2) * widening);
}

Vec2 Camera::pixelSize() const {
    return targetTexture ? Vec2(targetTexture->width(), targetTexture->height()) : Screen::size();
}

void Camera::OnEnable() {
    ActiveList<Camera>::Add(this);
}

void Camera::OnDisable() {
    ActiveList<Camera>::Remove(this);
}

void Camera::StepAll() {
    // The rig goes first, so that views taken below see the main camera where it stands in this
    // frame.
    if (Camera* camera = main()) camera->object().Get<CameraRig>()->Steer(*camera);
    for (const Camera* camera : ActiveList<Camera>::all()) {
        if (camera->targetTexture) camera->targetTexture->Show(std::make_shared<const View>(View::Of(*camera)));
    }
}

}  // namespace Kestrune
