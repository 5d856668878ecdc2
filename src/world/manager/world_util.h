#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/object.h"

namespace Kestrune {

class Horse;
class VirtualCamera;
class WorldHorseControl;

using HorseControls = std::vector<Ref<WorldHorseControl>>;

/// Where something lies as seen from somewhere else. Both are 0 when it is out of reach.
struct DistanceAndDot {
    float distance = 0;
    float dot = 0;  ///< 1 straight ahead, 0 to the side, -1 behind.
};

namespace WorldUtil {

using Points = std::vector<Ref<Object>>;

// The player's horses.

std::vector<std::shared_ptr<Horse>> GetAdultPlayerHorses();
std::shared_ptr<Horse> GetRandomPlayerHorse();
std::shared_ptr<Horse> GetRandomEuipedHorse();
/// Reads the worn saddle from the preferences when none is set.
bool IsHorseEquipedWithSaddle(Horse& aHorse);

// Putting them on the farm.

/// Leaves one wandering controller for each horse in `aAiList`, reused or copied from `aHorseControl`. Without a
/// horse it tells the player so and gives false.
bool InstantiatePlayerHorses(WorldHorseControl& aHorseControl, HorseControls& aAiList, const Points& aWaypoints,
                             const Points& aFixedPoints, bool aIncludeCalf);
/// At least five wander from waypoints; the rest stand at fixed points.
void SetRandomPositionsFromWPs(const HorseControls& aControls, const Points& aWaypoints, const Points& aFixedPoints);
void SetIdleAtPostion(const HorseControls& aControls, const Horse& aHorse, Vec3 aPosition, Quat aRotation);
/// Puts the object a hand's breadth over the ground, when that lies from 50 above it to 150 below.
void SnapToGorund(Object& aObject);
void SetTransformY(Object& aObject, float aY);

// Handing one between the player and itself.

/// Null when none of them carries the horse.
WorldHorseControl* ControlOf(const Horse& horse, const HorseControls& controls);
/// Without `aHorse` an adult is drawn. Null when no controller of the list carries the horse.
WorldHorseControl* AssumeHorseControl(std::shared_ptr<Horse> aHorse, VirtualCamera* aCam, HorseControls& aAiList);
void AssumeWHCControl(WorldHorseControl& aWHC, VirtualCamera* aCam, HorseControls& aAiList);
/// `aDisable` ends the player's control alone: the horse stays enabled and in view. Otherwise it is hidden.
void DeAssumeHorseControl(WorldHorseControl& aWHC, bool aDisable, HorseControls& aAiList);
void DisableAis(const HorseControls& aAiList);
WorldHorseControl* GetClosestWHC(Vec3 aPos, float aMaxDistance, const HorseControls& aAiList);

// Geometry.

bool IsCloseAndForward(const Object& aOrigin, const Object& aTarget, float aDistMin, float aDistMax);
DistanceAndDot IsCloseAndForward(const Object& aOrigin, const Object& aTarget, float aDist);
/// The one that is more straight ahead, or the nearer when the dots are within 15 % of B's.
bool IsBetterDotAndDist(DistanceAndDot aA, DistanceAndDot aB);
bool IsFarAndbackward(const Object& aOrigin, const Object& aTarget, float aDistMin);
void LookY(Object& aObject, Vec3 aTarget);
bool IsFreeWayToTagert(const Object& aObject, const Object& aTarget);
/// One frame of easing an animator's "Rotation" toward the difference of two angles.
float GetHorseRotaionVar(float angleA, float angleB, float rotAnim);

/// Calendar days, whatever the times of day.
int DaysBetween(DateTime date1, DateTime date2);

/// Shows a message in the world's message box, where there is one.
void Tell(const std::string& message);

void SetChildActive(Object* aT, std::string_view aChildPath, bool aActive);
void SetAllChildsActive(Object* aParent, bool aActive);

}  // namespace WorldUtil
}  // namespace Kestrune
