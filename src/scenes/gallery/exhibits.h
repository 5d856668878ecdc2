#pragma once

#include <string_view>

#include "engine/math/math.h"
#include "scenes/cast/horse_motion.h"

namespace Kestrune {

class Landscape;
class Object;

namespace Gallery {

/// A horse as the gallery shows it. Items are catalogue ids, and 0 is none.
struct Exhibit {
    int coat = 1;  ///< 1..9; each has a mane and markings that suit it.
    int saddle = 0;
    int earNet = 0;
    int boots = 0;
    int rider = 0;  ///< 0 none, or the number of a look.
    bool foal = false;
    Cast::HorseUse use = Cast::HorseUse::farm;
};

Object& AddExhibit(const Exhibit& exhibit, Vec3 position, float yaw);

/// These groups stand across `middle` and face -z.
void AddRiders(Vec3 middle);
void AddDogs(Vec3 middle);
/// The spectators, on and behind a row of benches at the origin.
void AddCrowd(Landscape& land);

/// These tell all who are in an exhibit alike.
void SetParameter(Object& exhibit, std::string_view parameter, float value);
Object& Play(Object& exhibit, std::string_view state, float phase);
void Freeze(Object& exhibit, std::string_view state, float phase);

/// Rides `exhibit` to the left round the origin, from where it stands, and over `fence` if there is one.
void RideRound(Object& exhibit, float speed, const Vec3* fence = nullptr);

}  // namespace Gallery
}  // namespace Kestrune
