#include "engine/graphics/camera_rig.h"

#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/scene/active_list.h"
#include "engine/scene/object.h"

namespace Kestrune {
namespace {

/// A longer blend would rush through whatever stands between.
constexpr float kLongestBlend = 180;
/// A scene settles on its first framing in these frames, so changes in them are cuts.
constexpr int kSettlingFrames = 2;
/// The most that a following camera moves in a frame.
constexpr float kSteadyStep = 6;

/// Pitch and yaw go their own ways, which keeps the horizon level.
Quat LevelBlend(Quat from, Quat to, float t) {
    const Vec3 a = EulerAngles(from);
    const Vec3 b = EulerAngles(to);
    return Euler(LerpAngle(a.x, b.x, t), LerpAngle(a.y, b.y, t), LerpAngle(a.z, b.z, t));
}

}  // namespace

void CameraRig::Steer(Camera& camera) {
    const bool settling = _frames++ < kSettlingFrames;
    for (VirtualCamera* each : ActiveList<VirtualCamera>::all()) {
        if (!each->placedByScript) each->Step(Time::deltaTime());
    }
    VirtualCamera* live = VirtualCamera::live();
    if (!live) {
        _live = nullptr;
        _shown = {object().position(), object().rotation(), camera.fieldOfView};
        return;
    }

    const Shot to = Take(*live);
    if (live != _live.get()) {
        _left = _blend >= 1 && _live && !_live->placedByScript ? _live : nullptr;
        _from = _shown;
        _blend = settling || Distance(_shown.position, to.position) > kLongestBlend ? 1 : 0;
        _live = live;
    }
    // A camera that was given another target on being left would jump, so only a steady one is followed.
    if (_left && Distance(_left->object().position(), _from.position) > kSteadyStep) _left = nullptr;
    if (_left) _from = Take(*_left);

    _blend = live->blendSeconds > 0 ? Clamp01(_blend + Time::unscaledDeltaTime() / live->blendSeconds) : 1;
    const float t = SmoothStep(0, 1, _blend);
    _shown = t >= 1 ? to
                    : Shot{Lerp(_from.position, to.position, t), LevelBlend(_from.rotation, to.rotation, t),
                           Lerp(_from.fieldOfView, to.fieldOfView, t)};
    object().SetPosition(_shown.position).SetRotation(_shown.rotation);
    camera.fieldOfView = _shown.fieldOfView;
}

CameraRig::Shot CameraRig::Take(VirtualCamera& source) const {
    const Object& place = source.placedByScript ? object() : source.object();
    return {place.position(), place.rotation(), source.fieldOfView};
}

}  // namespace Kestrune
