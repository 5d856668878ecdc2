#pragma once

#include <string>

#include "player_data/gender.h"
#include "scenes/cast/horse_motion.h"

namespace Kestrune {

class Object;
class WorldCustomChar;

/// The people. A rider model is one object with an `Animator`, whose children are its skeleton and every part it can
/// wear. It stands at its parent's origin, 7 units tall, facing forward, and is dressed before anyone binds it.
namespace Cast {

/// What a rider wears; the numbers are those of `WorldCustomCharData`.
struct RiderLook {
    bool competition = false;  ///< Jacket and helmet, in place of the everyday clothes and hat.
    int clothes = 0;           ///< 0..2, or 0..6 in competition.
    int hat = 0;               ///< 0 none, 1 cap, 2 ranch hat, 3 flat cap or sun hat.
    int hair = 0;              ///< 0..2
    int hairColor = 0;         ///< Brown, black, blond, red.
    int skinColor = 0;         ///< 0..2
    int beard = 0;             ///< 0 none, 1 full, 2 moustache, 3 goatee.
};

// The ground that the clips on foot cover at an animator speed of 1, in units a second.
inline constexpr float kStrollSpeed = 3, kWalkSpeed = 8, kRunSpeed = 26;

/// A person on foot, with the states "idle", "cuddling" and "moving". The bool "isWalking" walks, and the float
/// "factor" (the share of `kRunSpeed`) makes that a jog and a run. The bool "walking" strolls, as passers-by do.
Object& AddRiderOnFoot(Object& parent, std::string name, EGender gender, const RiderLook& look = {});
/// "RiderMk8", a hidden "F_RiderMk8", and "CuddlingSpot", where a dog lies to be stroked.
void AddRidersOnFoot(Object& parent);

/// A person who rides, leads, grooms and washes the horse whose model stands at the same origin. Its animator has the
/// horse's states and parameters, and keeps in step as long as it has the same `use` and is told the same.
Object& AddMountedRider(Object& parent, std::string name, EGender gender, HorseUse use, const RiderLook& look = {});
/// "Rider_Mounted" and "F_Rider_Mounted", both hidden. They are dressed to compete in an arena and across country.
void AddMountedRiders(Object& parent, HorseUse use = HorseUse::farm);
/// The mounted riders that `UIUtil` chooses among, all hidden: "Boy" and "Girl" in jackets, "BoyFarm" and "GirlFarm".
void AddMenuRiders(Object& parent, HorseUse use = HorseUse::arena);

/// The binder of the rider's look, on an object of its own. Its templates `model` and `femaleModel` stand idle and
/// hidden at that object's origin; the look panel shows them as its preview.
WorldCustomChar& AddRiderLook();

}  // namespace Cast
}  // namespace Kestrune
