#include "player_data/backend/foal.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "player_data/fields.h"
#include "player_data/profile/profile_data.h"
#include "player_data/saturating.h"

namespace Kestrune::KestFab {
namespace {

constexpr int kFirstFoalId = 1000;

// Both in per cent of the distance from a parent's attribute to the maximum.
constexpr double kGainOfPerfectGenetics = 20.5;
constexpr int kWorstLuck = 14;

double PassedOn(const Horse& parent, int Horse::*attribute) {
    const double gain = parent.genetics / double(Horse::MAX_ATTR) * kGainOfPerfectGenetics;
    const int luck = Random::Range(1, kWorstLuck + 1);
    const double value = parent.*attribute;
    return (gain - luck) / 100 * (Horse::MAX_ATTR - value) + value;
}

int GetAttrValue(const Horse& mare, const Horse& stallion, int Horse::*attribute) {
    const double fromMare = PassedOn(mare, attribute);
    const double fromStallion = PassedOn(stallion, attribute);
    return int(std::clamp<double>(std::floor(fromMare + fromStallion) * 0.5, Horse::MIN_ATTR, Horse::MAX_ATTR));
}

/// From 1 up to `last`, which itself all but never comes.
int DrawLook(float last) {
    return int(Random::Range(1.f, last));
}

}  // namespace

Horse DoBreed(const Horse& mare, const Horse& stallion) {
    Horse foal = mare;
    foal.idMare = mare.id;
    foal.idStalion = stallion.id;
    for (const auto attribute : {&Horse::stamina, &Horse::impulse, &Horse::mindfulness, &Horse::genetics}) {
        foal.*attribute = GetAttrValue(mare, stallion, attribute);
    }
    foal.idDet_Leg = std::to_string(DrawLook(3) - 1);
    foal.idDet_Head = std::to_string(DrawLook(2) - 1);
    if (stallion.genetics > mare.genetics) foal.color_Crina = stallion.color_Crina;
    foal.idDet_Main = fmt::format("0{}", DrawLook(9));
    foal.gender = int(Random::Range(0, 2) == 0 ? EGender::male : EGender::female);
    foal.breedDate = Time::Now();
    foal.SetupAteAndGrooDates(Time::Now());
    return foal;
}

int GetNextBreedId() {
    int last = Prefs::GetInt("breedid", kFirstFoalId - 1);
    for (const HorsePtr& horse : ProfileData::instance().horses) last = std::max(last, ParseInt(horse->id));
    const int id = SaturatingSum(last, 1);
    Prefs::SetInt("breedid", id);
    return id;
}

}  // namespace Kestrune::KestFab
