/*
 * Matches a list of horse controllers to the horses in the player's profile, spreads them over the
 * farm, and offers the geometry tests and small helpers that go with it. The caller's controller
 * list is the state most of this turns on. AssumeWHCControl takes a controller out of it for the
 * player and DeAssumeHorseControl puts it back, so ControlOf and GetClosestWHC do not find a horse
 * that has been taken over. The tests for near, far, ahead and behind share one measurement, the
 * three-argument IsCloseAndForward.
 */
#include "world/manager/world_util.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/physics/physics.h"
#include "player_data/horse/horse.h"
#include "player_data/kest_util.h"
#include "player_data/messages/msg_manager.h"
#include "player_data/profile/profile_data.h"
#include "world/horse/world_horse_control.h"
#include "world_ui/helpers/wui_util.h"
#include "world_ui/messages/ui_msg_manager.h"

namespace Kestrune::WorldUtil {
namespace {

constexpr int kLeastWanderers = 5;

// The empty case must be caught first, since there is no index to draw. The draw relies on the
// integer Random::Range leaving out its upper bound.
HorsePtr DrawHorse(const std::vector<HorsePtr>& horses) {
    return horses.empty() ? nullptr : horses[Random::Range(0, int(horses.size()))];
}

// Removes the point it draws, so that two horses do not get the same entry. `points` must not be
// empty. The object is fetched before the erase, which invalidates the iterator.
Object& TakeAny(Points& points) {
    const auto drawn = points.begin() + Random::Range(0, int(points.size()));
    Object& point = **drawn;
    points.erase(drawn);
    return point;
}

// A mirrored original, say with scale (-1, 1, 1), yields an unmirrored copy with (1, 1, 1).
WorldHorseControl& CopyOf(WorldHorseControl& original) {
    Object& copy = original.object().Clone();
    if (const Vec3 scale = copy.localScale(); scale.x < 0) copy.SetLocalScale({-scale.x, scale.y, scale.z});
    WorldHorseControl& control = *copy.Get<WorldHorseControl>();
    control.CopyInspectorDataFrom(original);
    return control;
}

}  // namespace

std::vector<HorsePtr> GetAdultPlayerHorses() {
    return ProfileData::instance().GetNotCalfHorses(true, true);
}

HorsePtr GetRandomPlayerHorse() {
    return DrawHorse(GetAdultPlayerHorses());
}

// The saddle check loads missing saddles as it goes, so this call can change the horses it
// filters.
HorsePtr GetRandomEuipedHorse() {
    std::vector<HorsePtr> horses = GetAdultPlayerHorses();
    std::erase_if(horses, [](const HorsePtr& horse) { return !IsHorseEquipedWithSaddle(*horse); });
    return DrawHorse(horses);
}

// A horse whose saddle is still null after loading is looked up again on the next call.
bool IsHorseEquipedWithSaddle(Horse& aHorse) {
    if (!aHorse.wornSaddle) aHorse.LoadSaddleWorn();
    return aHorse.wornSaddle;
}

bool InstantiatePlayerHorses(WorldHorseControl& aHorseControl, HorseControls& aAiList, const Points& aWaypoints,
                             const Points& aFixedPoints, bool aIncludeCalf) {
    std::vector<HorsePtr> horses = GetAdultPlayerHorses();
    if (aIncludeCalf) {
        const ProfileData& profile = ProfileData::instance();
        // Calves join behind the adults. Since waypoints are handed out from the front of the
        // list, calves are the last to wander and the first to be left for fixed points.
        for (const HorsePtr& horse : profile.horses) {
            if (horse->IsCalf(profile.estimatedServerTime())) horses.push_back(horse);
        }
    }
    // Returns before the list is touched, so existing controllers keep their horses and places.
    if (horses.empty()) {
        Tell(MsgManager::MSG_NEEDBUYHORSE());
        return false;
    }

    // Existing controllers are hidden and their action point reset before they get a horse, which
    // may be a different one from before.
    for (WorldHorseControl* control : aAiList) {
        control->object().SetActive(false);
        control->ActionPointWasSelected(nullptr);
    }
    for (std::size_t i = 0; i < horses.size(); ++i) {
        // Controllers are reused by index and copied once they run out: with 3 controllers and 5
        // horses, copies are added at i = 3 and i = 4.
        if (i == aAiList.size()) aAiList.push_back(CopyOf(aHorseControl));
        WorldHorseControl& control = *aAiList[i];
        control.SetHorse(horses[i], true, true);
        control.SetEnabled(true);
        control.object().SetActive(true);
        control.SetIsPulling(false);
    }
    // With 5 controllers and 3 horses, the last two objects are destroyed and dropped from the
    // list.
    for (; aAiList.size() > horses.size(); aAiList.pop_back()) aAiList.back()->object().Destroy();

    // Has to come last, because the final length of the list decides how many horses wander.
    SetRandomPositionsFromWPs(aAiList, aWaypoints, aFixedPoints);
    return true;
}

// Without waypoints nobody is moved, not even to a fixed point. The points are drawn from copies,
// so the caller's lists stay whole.
void SetRandomPositionsFromWPs(const HorseControls& aControls, const Points& aWaypoints, const Points& aFixedPoints) {
    if (aWaypoints.empty()) return;
    Points waypoints = aWaypoints, fixedPoints = aFixedPoints;
    // With 12 horses and 4 fixed points, max(5, 8) lets 8 wander and 4 stand. With 7 horses and 4
    // fixed points, max(5, 3) lets 5 wander and 2 stand.
    int wanderers = aFixedPoints.empty() ? ProfileData::MAX_HORSES
                                         : std::max(kLeastWanderers, int(aControls.size()) - int(aFixedPoints.size()));
    for (WorldHorseControl* control : aControls) {
        // When the waypoints run out early, the remaining horses fall back on fixed points. Once
        // neither kind can be used, the loop ends and the rest stay where they are.
        const bool wanders = wanderers-- > 0 && !waypoints.empty();
        if (!wanders && fixedPoints.empty()) return;

        Object& point = TakeAny(wanders ? waypoints : fixedPoints);
        control->object().SetPosition(point.position());
        if (wanders) {
            control->SetCurrentAIP(&point);
        } else {
            control->object().SetRotation(point.rotation());
        }
        control->SetKeepIdle(!wanders);
        // Snapping starts from the object's position, so it must follow SetPosition.
        SnapToGorund(control->object());
    }
}

// Does nothing when no controller in the list carries the horse.
void SetIdleAtPostion(const HorseControls& aControls, const Horse& aHorse, Vec3 aPosition, Quat aRotation) {
    if (WorldHorseControl* control = ControlOf(aHorse, aControls)) {
        control->SetKeepIdle(true);
        control->object().SetPosition(aPosition).SetRotation(aRotation);
    }
}

void SnapToGorund(Object& aObject) {
    constexpr float kFrom = 50, kLength = 200, kClearance = 0.25f;
    // The ray tests the ground layer alone. For an object at height 10 over ground at 3 it starts
    // at 60 and leaves the object at 3.25. Without a hit the object is not moved.
    if (const auto hit = Physics::Raycast(aObject.position() + kUp * kFrom, kDown, kLength, MaskOf(Layer::ground))) {
        aObject.SetPosition(hit->point + kUp * kClearance);
    }
}

void SetTransformY(Object& aObject, float aY) {
    aObject.SetPosition(Flat(aObject.position()) + kUp * aY);
}

// Compares ids rather than pointers, so another Horse object with the same id matches too.
// Controllers without a horse are skipped.
WorldHorseControl* ControlOf(const Horse& horse, const HorseControls& controls) {
    for (WorldHorseControl* control : controls) {
        if (control->horse() && control->horse()->id == horse.id) return control;
    }
    return nullptr;
}

WorldHorseControl* AssumeHorseControl(HorsePtr aHorse, VirtualCamera* aCam, HorseControls& aAiList) {
    if (!aHorse) aHorse = GetRandomPlayerHorse();
    WorldHorseControl* control = aHorse ? ControlOf(*aHorse, aAiList) : nullptr;
    if (control) AssumeWHCControl(*control, aCam, aAiList);
    return control;
}

// Leaving the list comes first, so that DisableAis and the placing functions no longer reach this
// controller. SetHorse gets false as its first flag here and true wherever a controller goes into
// the list. `aCam` may be null as far as the last line is concerned.
void AssumeWHCControl(WorldHorseControl& aWHC, VirtualCamera* aCam, HorseControls& aAiList) {
    std::erase(aAiList, &aWHC);
    aWHC.SetHorse(aWHC.horse(), false, false);
    aWHC.SetCam(aCam);
    aWHC.Setupcam();
    aWHC.SetEnabled(true);
    aWHC.object().SetActive(true);
    aWHC.PlayIdle();
    if (aCam) aCam->follow = aCam->lookAt = aWHC.object();
}

void DeAssumeHorseControl(WorldHorseControl& aWHC, bool aDisable, HorseControls& aAiList) {
    // Added without looking for an earlier entry, so the controller must not be in the list
    // already.
    aAiList.push_back(aWHC);
    aWHC.SetHorse(aWHC.horse(), true, false);
    aWHC.SetEnabled(aDisable);
    aWHC.object().SetActive(aDisable);
}

void DisableAis(const HorseControls& aAiList) {
    for (WorldHorseControl* control : aAiList) {
        control->SetEnabled(false);
        control->object().SetActive(false);
    }
}

// An empty list gives null. A horse at exactly `aMaxDistance` still counts.
WorldHorseControl* GetClosestWHC(Vec3 aPos, float aMaxDistance, const HorseControls& aAiList) {
    const auto distance = [&](const WorldHorseControl* horse) { return Distance(horse->object().position(), aPos); };
    const auto closest = std::ranges::min_element(aAiList, {}, distance);
    return closest != aAiList.end() && distance(*closest) <= aMaxDistance ? closest->get() : nullptr;
}

// Beyond `aDistMax` the measurement comes back as zeros, and the strict `dot > 0` turns that into
// false even when `aDistMin` is 0. A target exactly to the side fails as well.
bool IsCloseAndForward(const Object& aOrigin, const Object& aTarget, float aDistMin, float aDistMax) {
    const DistanceAndDot seen = IsCloseAndForward(aOrigin, aTarget, aDistMax);
    return seen.distance >= aDistMin && seen.dot > 0;
}

DistanceAndDot IsCloseAndForward(const Object& aOrigin, const Object& aTarget, float aDist) {
    const Vec3 way = aTarget.position() - aOrigin.position();
    if (Length(way) > aDist) return {};
    return {Length(way), Dot(aOrigin.forward(), Normalized(way))};
}

// With B at dot 0.9 the margin is 0.135. A at 0.8 is alike, so the nearer wins; A at 0.6 is not,
// so B wins however far it is. When B's dot is 0 or less there is no margin and the dots alone
// decide.
bool IsBetterDotAndDist(DistanceAndDot aA, DistanceAndDot aB) {
    constexpr float kAlike = 0.15f;
    return std::abs(aA.dot - aB.dot) < kAlike * aB.dot ? aA.distance < aB.distance : aA.dot > aB.dot;
}

bool IsFarAndbackward(const Object& aOrigin, const Object& aTarget, float aDistMin) {
    // The infinite reach keeps far targets from being reported as zeros, which would fail the
    // distance test.
    const DistanceAndDot seen = IsCloseAndForward(aOrigin, aTarget, kInfinity);
    return seen.distance >= aDistMin && seen.dot <= 0;
}

void LookY(Object& aObject, Vec3 aTarget) {
    aObject.LookAt(aObject.position() + Flat(aTarget - aObject.position()));
}

bool IsFreeWayToTagert(const Object& aObject, const Object& aTarget) {
    const Vec3 way = aTarget.position() - aObject.position();
    return !Physics::Raycast(aObject.position(), Normalized(way), Length(way));
}

// A difference of 0 maps to 0.5, straight ahead, and differences from -1 to 1 fill the range 0 to
// 1. A difference of 0.4 gives 0.7, stretched to 0.84; -0.4 gives 0.3, stretched to 0.25. The
// result moves by at most 0.3 a second, and the clamp catches stretched targets above 1.
float GetHorseRotaionVar(float angleA, float angleB, float rotAnim) {
    constexpr float kStretch = 1.2f, kRate = 0.3f;
    float target = (angleB - angleA) * 0.5f + 0.5f;
    if (target != 0.5f) target = target < 0.5f ? target / kStretch : target * kStretch;
    return Clamp01(MoveTowards(rotAnim, target, kRate * Time::deltaTime()));
}

// Negative when `date2` falls on an earlier day than `date1`.
int DaysBetween(DateTime date1, DateTime date2) {
    const double days = (date2.date() - date1.date()).totalDays();
    Log::Info("diferenca entre data: {} e {}", KestUtil::ForLog(date2), KestUtil::ForLog(date1));
    Log::Info("days dif: {} int:{}", days, int(days));
    return int(days);
}

void Tell(const std::string& message) {
    if (UIMsgManager::instance) UIMsgManager::instance->ShowMsg(message);
}

void SetChildActive(Object* aT, std::string_view aChildPath, bool aActive) {
    WUI_Util::SetChildActive(aT, aChildPath, aActive);
}

// Reaches direct children and leaves the parent's own active flag alone.
void SetAllChildsActive(Object* aParent, bool aActive) {
    if (!aParent) return;
    for (Object* child : aParent->children()) child->SetActive(aActive);
}

}  // namespace Kestrune::WorldUtil
