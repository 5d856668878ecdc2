#include "scenes/jumping/television_camera.h"

#include "competitions/jumping/horse_event_data.h"
#include "competitions/jumping/horse_jump_game_play.h"
#include "competitions/jumping/match_manager.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/object.h"

namespace Kestrune {
namespace {

constexpr float kCutBefore = 72, kCutAfter = 52;
/// From a fence, to its right and beyond it. Each shot is mirrored to the side toward the middle of the ring, from
/// where the stands are behind the horse.
const Vec3 kFenceShots[] = {{23, 5, 20}, {27, 7, 17}, {17, 3.5f, 27}};
const Vec3 kTravellingShots[] = {{20, 8, 12}, {24, 13, -10}, {10, 7, 23}};  // From the horse.
constexpr float kFramedHeight = 21, kTravellingFieldOfView = 42;
constexpr float kAimHeight = 5;

float SideToMiddle(const Object& object) {
    return Dot(object.right(), object.position()) < 0 ? 1 : -1;
}

}  // namespace

TelevisionCamera::TelevisionCamera(HorseJumpGamePlay& horse) : _horse(horse) {}

Object* TelevisionCamera::FenceInPlay() const {
    const Vec3 horse = _horse->object().position();
    if (_fence && Distance(horse, _fence->position()) < kCutAfter) return _fence;
    const std::string next = fmt::format("Fence{:02}", _horse->horse()->eventData->obstaculos + 1);
    for (Object* course : MatchManager::instance().currentEvent->cursos) {
        Object* fence = course->activeSelf() ? course->Find(next) : nullptr;
        if (fence && Distance(horse, fence->position()) < kCutBefore) return fence;
    }
    return nullptr;
}

void TelevisionCamera::LateUpdate() {
    auto& camera = *object().Get<VirtualCamera>();
    Object* fence = FenceInPlay();
    if (fence && fence != _fence) ++_cuts;
    _fence = fence;
    if (fence) {
        FilmFence(*fence);
    } else if (!camera.follow) {
        Travel();
    }
}

void TelevisionCamera::FilmFence(const Object& fence) {
    auto& camera = *object().Get<VirtualCamera>();
    const Vec3 place =
        fence.TransformPoint(kFenceShots[_cuts % std::size(kFenceShots)] * Vec3(SideToMiddle(fence), 1, 1));
    const Vec3 horse = _horse->object().position();
    // It follows half of the horse's rise, so that the fence stays in the picture.
    const Vec3 aim = Flat(horse) + kUp * (kAimHeight + horse.y / 2);
    camera.follow = camera.lookAt = nullptr;
    camera.fieldOfView = 2 * Degrees(std::atan(kFramedHeight / 2 / Distance(place, aim)));
    object().SetPosition(place).LookAt(aim);
}

void TelevisionCamera::Travel() {
    auto& camera = *object().Get<VirtualCamera>();
    camera.follow = camera.lookAt = _horse->object();
    camera.followOffset =
        kTravellingShots[_cuts % std::size(kTravellingShots)] * Vec3(SideToMiddle(_horse->object()), 1, 1);
    camera.lookOffset = kUp * kAimHeight;
    camera.fieldOfView = kTravellingFieldOfView;
    camera.Snap();
}

}  // namespace Kestrune
