/*
 * Decides which horses can be parents and what a breeding costs. A ring holds the candidates of
 * one gender in three lists, and the price depends on the current horse of both rings and on the
 * list each comes from. The lists must therefore stay in the order of `ParentList`.
 */
#include "stable/breeding/breeding_rules.h"

#include <algorithm>

#include "player_data/horse/default_horses.h"
#include "player_data/profile/profile_data.h"

namespace Kestrune {
namespace {

// On top of the parents' mean price.
constexpr float kFeeWithOwnStallion = 0.22f, kFeeWithOwnMare = 0.225f, kFullFee = 0.30f;

}  // namespace

HorseRing ParentsOf(EGender gender) {
    const auto forHire = [gender](const HorseRing::List& group) {
        HorseRing::List horses = NotOwned(group);
        std::erase_if(horses, [gender](const HorsePtr& horse) { return horse->gender != int(gender); });
        return horses;
    };
    const DefaultHorses& catalogue = DefaultHorses::instance();
    return HorseRing({ProfileData::instance().GetNotCalfHorses(gender == EGender::female, gender == EGender::male),
                      forHire(catalogue.horsesG2), forHire(catalogue.horsesG1)});
}

BreedingPrice BreedingPrice::Of(const HorseRing& mares, const HorseRing& stallions) {
    const HorsePtr mare = mares.current(), stallion = stallions.current();
    if (!mare || !stallion) return {};

    float fee = kFullFee;
    // The stallion is tested first, so a pair that is wholly the player's own pays the stallion's
    // rate of 22%.
    if (stallions.list() == kOwnHorses) {
        fee = kFeeWithOwnStallion;
    } else if (mares.list() == kOwnHorses) {
        fee = kFeeWithOwnMare;
    }
    const float mean = (float(mare->coinsPrice) + float(stallion->coinsPrice)) * 0.5f;
    // The coins are cut down to a multiple of 10. With an own stallion and prices of 1000 and
    // 2005, the mean is 1502.5, the fee brings it to 1833.05, and the result is 1830. The gems are
    // not averaged: the dearer parent sets them.
    return {int((mean + fee * mean) / 10) * 10, std::max(mare->gemsPrice, stallion->gemsPrice)};
}

}  // namespace Kestrune
