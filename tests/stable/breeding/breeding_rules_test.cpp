/*
 * Checks what a breeding costs and which parents are offered for it. The price tests use rings
 * that hold a single horse in a chosen list. The parent tests set the player's own horses first
 * and then walk the rings that ParentsOf() makes from them and the catalogue.
 */
#include "stable/breeding/breeding_rules.h"

#include "player_data/catalogue_horses.h"
#include "player_data/profile/profile_data.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

HorseRing OneParent(ParentList list, int coins, int gems = 0) {
    // A case needs two parents with different prices, so this relies on getting a separate horse
    // at each call.
    const HorsePtr horse = Testing::CatalogueHorse(1);
    horse->coinsPrice = coins;
    horse->gemsPrice = gems;
    std::vector<HorseRing::List> lists(3);
    lists[list] = {horse};
    return HorseRing(lists);
}

TEST(BreedingPrice, IsTheMeanPriceAndAFeeThatOwnParentsLower) {
    struct Case {
        ParentList mares, stallions;
        int mare, stallion, coins;
    };
    // The fee is what exceeds the mean. For 500 and 700 the mean is 600 and the fee 180, or 130
    // when either parent is the player's own. For 4000 and 4000 it is 900 with one own parent and
    // 880 with two.
    for (const Case& c : {Case{kGroup2, kGroup1, 500, 700, 780},
                          {kGroup2, kOwnHorses, 500, 700, 730},
                          {kOwnHorses, kGroup2, 500, 700, 730},
                          {kGroup1, kGroup1, 1000, 1000, 1300},
                          {kOwnHorses, kGroup2, 4000, 4000, 4900},
                          {kOwnHorses, kOwnHorses, 4000, 4000, 4880}}) {
        const auto price = BreedingPrice::Of(OneParent(c.mares, c.mare, 3), OneParent(c.stallions, c.stallion, 7));
        EXPECT_EQ(price.coins, c.coins);
        // Of 3 and 7 gems the price takes 7, neither their sum nor their mean.
        EXPECT_EQ(price.gems, 7);
    }
    // With no stallion to choose there is no price.
    EXPECT_EQ(BreedingPrice::Of(OneParent(kGroup2, 500), HorseRing()).coins, 0);
}

TEST(Parents, ComeFromTheOwnHorsesAndThenFromEachGroup) {
    ProfileData::instance().horses = {Testing::CatalogueHorse(1), Testing::CatalogueHorse(4)};

    HorseRing stallions = ParentsOf(EGender::male);
    std::vector<std::string> ids;
    for (int i = 0; i < 4; ++i, stallions.Next()) ids.push_back(stallions.current()->id);
    // The own horses 1 and 4 come first and are not offered again among the catalogue horses that
    // follow.
    EXPECT_THAT(ids, testing::ElementsAre("1", "4", "2", "5"));
    stallions.NextList();
    EXPECT_EQ(stallions.current()->id, "45");
    // From kGroup1, the last list, the ring comes round to the own horses, and one step back from
    // there is the last horse of all.
    stallions.NextList();
    EXPECT_EQ(stallions.list(), kOwnHorses);
    stallions.Prior();
    EXPECT_EQ(stallions.current()->id, "90");

    HorseRing mares = ParentsOf(EGender::female);
    // Neither own horse is a mare, so the empty list is passed over and the ring starts in
    // kGroup2. Going back from there wraps to kGroup1.
    EXPECT_EQ(mares.current()->id, "3");
    mares.Prior();
    EXPECT_EQ(mares.list(), kGroup1);
    mares.Next();
    EXPECT_EQ(mares.list(), kGroup2);
}

TEST(Parents, PassOverAGroupThatThePlayerOwnsEntirely) {
    for (const HorsePtr& horse : DefaultHorses::instance().horsesG2) {
        if (horse->gender == int(EGender::female)) ProfileData::instance().horses.push_back(horse);
    }
    HorseRing mares = ParentsOf(EGender::female);
    mares.NextList();
    // With kGroup2 emptied, the next list after the own horses is kGroup1, and the way back skips
    // the empty one too.
    EXPECT_EQ(mares.current()->id, "44");
    mares.Prior();
    EXPECT_EQ(mares.list(), kOwnHorses);
    EXPECT_EQ(mares.current()->id, "43");
}

}  // namespace
}  // namespace Kestrune
