/*
 * Moves a camera's object after one target and turns it toward another or the same. Each Step
 * first lets Track bring the lags up to date, then places the object at the target's position less
 * its lag plus the offset, once KeptClear has raised that point off the ground and drawn it in
 * from obstacles. The aim is set last, after the object has been placed. Which camera is live
 * depends on priority, then on the order in the shared ActiveList.
 */
#include "engine/graphics/virtual_camera.h"

#include "engine/physics/physics.h"
#include "engine/scene/active_list.h"
#include "engine/scene/object.h"

namespace Kestrune {
namespace {

constexpr float kTeleportDistance = 40;  // In one frame.
constexpr float kGroundClearance = 2;
constexpr float kGroundProbeHeight = 30;
constexpr float kBodyRadius = 1.2f;  // Keeps the near plane out of walls.
constexpr float kLowestPivot = 4;
constexpr float kShortestReach = 0.15f;
constexpr float kReturnSeconds = 0.4f;

/// The lag after a frame in which the target went `moved` at a steady speed. Being exact, it suits any frame rate.
float Lagged(float lag, float moved, float damping, float seconds) {
    if (damping <= 0) return 0;
    if (seconds <= 0) return lag;
    // The lag settles at speed times damping: behind a target at 10 units a second with a damping
    // of 0.5, that is 5 units.
    return Lerp(lag, moved / seconds * damping, Damping(damping, seconds));
}

float Heading(const Object& object) {
    return SignedAngle(kForward, Flat(object.forward()), kUp);
}

}  // namespace

VirtualCamera* VirtualCamera::live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : ActiveList<VirtualCamera>::all()) {
        // With >= the later of two equals wins, so MoveToTop removes this camera and adds it
        // again.
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return best;
}

void VirtualCamera::MoveToTop() {
    if (!isActiveAndEnabled()) return;
    ActiveList<VirtualCamera>::Remove(this);
    ActiveList<VirtualCamera>::Add(this);
}

void VirtualCamera::OnEnable() {
    ActiveList<VirtualCamera>::Add(this);
    Snap();
}

void VirtualCamera::OnDisable() {
    ActiveList<VirtualCamera>::Remove(this);
}

void VirtualCamera::Step(float seconds) {
    const auto turned = [&](Vec3 offset, float heading) {
        return turnsWithTarget ? AngleAxis(heading, kUp) * offset : offset;
    };
    if (follow) {
        Track(seconds);
        const Vec3 wanted = _targetPosition - _lag + turned(followOffset, _targetHeading - _headingLag);
        object().SetPosition(KeptClear(wanted, seconds));
    }
    if (!lookAt) return;
    if (lookAt.get() == follow.get()) {
        // Only the height lag enters the aim, so a target that pulls ahead along the ground is
        // still aimed at where it really is.
        object().LookAt(_targetPosition - kUp * _lag.y + turned(lookOffset, _targetHeading - _headingLag));
    } else {
        object().LookAt(lookAt->position() + turned(lookOffset, Heading(*lookAt)));
    }
}

void VirtualCamera::Track(float seconds) {
    const Vec3 moved = follow->position() - _targetPosition;
    const float turn = DeltaAngle(_targetHeading, Heading(*follow));
    // A new target, a Snap (which empties _tracked) or a jump of over 40 units starts without lag,
    // so the camera does not sweep across the gap.
    if (_tracked.get() != follow.get() || Length(moved) > kTeleportDistance) {
        _lag = {};
        _headingLag = 0;
        _reach = 1;
    } else {
        _lag = {Lagged(_lag.x, moved.x, followDamping, seconds), Lagged(_lag.y, moved.y, heightDamping, seconds),
                Lagged(_lag.z, moved.z, followDamping, seconds)};
        _headingLag = Lagged(_headingLag, turn, turnDamping, seconds);
    }
    _tracked = follow;
    _targetPosition = follow->position();
    _targetHeading = Heading(*follow);
}

Vec3 VirtualCamera::KeptClear(Vec3 wanted, float seconds) {
    if (!obstacles || followOffset == Vec3{}) return wanted;

    const LayerMask ground = obstacles & MaskOf(Layer::ground);
    const float probeLength = kGroundProbeHeight + kGroundClearance;
    // The ray starts 30 units above the wanted point and ends 2 below it, so a hit can only raise
    // the camera.
    if (const auto hit = Physics::Raycast(wanted + kUp * kGroundProbeHeight, kDown, probeLength, ground)) {
        wanted.y = hit->point.y + kGroundClearance;
    }

    const Vec3 pivot = _targetPosition + kUp * std::max(lookOffset.y, kLowestPivot);
    const float length = Distance(pivot, wanted);
    const auto hit = Physics::SphereCast(pivot, kBodyRadius, Normalized(wanted - pivot), length, obstacles);
    const float free = hit ? std::max(hit->distance / length, kShortestReach) : 1;
    // The camera draws in at once, as a slow approach would leave it behind the wall, but eases
    // out again over about 0.4 seconds.
    _reach = std::min(free, Lerp(_reach, free, Damping(kReturnSeconds, seconds)));
    return Lerp(pivot, wanted, _reach);
}

}  // namespace Kestrune
