/*
 * Passes feeding and grooming answers from a local KFServer to TakeFedHorse and TakeGroomedHorse,
 * then checks the purse, the horse and the refresh flags. The fixture's `refresh` refers into the
 * profile singleton, so a price noted by RecordPrice is the one the next answer settles. The order
 * therefore matters: note the price, ask the server, take the answer.
 */
#include "player_data/profile/horse_care.h"

#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "player_data/backend/kf_server.h"
#include "player_data/catalogue_horses.h"
#include "player_data/horse/ration.h"
#include "player_data/profile/profile_data.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

const DateTime kNow(2026, 3, 2, 9, 0, 0);

/// A player with 600 coins, 5 gems and one hungry, unkempt horse that the screen works on.
struct Care : testing::Test {
    Care() {
        Time::SetNow(kNow);
        profile.LoadLocal();
        profile.AddHorse(horse);
        profile.currentHorse = horse;
        horse->lastTimeAte = horse->lastTimeGroomed = kNow.AddDays(-2);
    }

    /// As a screen asks: the ration's price is recorded before the request.
    void RecordPrice(int ration) {
        const Ration figures = Ration::Of(ration);
        refresh = {.currentFoodCoinsPrice = figures.coins, .currentFoodGemsPrice = figures.gems};
    }

    ProfileData& profile = ProfileData::instance();
    RefreshData& refresh = profile.refreshData;
    HorsePtr horse = Testing::CatalogueHorse(1);
    KestFab::KFServer server;
};

TEST_F(Care, AFeedingTakesTheRationsPriceOnceAndMarksTheFiguresItCost) {
    struct Case {
        int ration, coins, gems;
        bool coinsMarked, gemsMarked;
    };
    // From 600 coins and 5 gems, ration 1 takes nothing, ration 2 takes 20 coins, and ration 3
    // takes 40 coins and 3 gems, which leaves 560 and 2. A figure is marked only if its price was
    // above zero.
    for (auto [ration, coins, gems, coinsMarked, gemsMarked] :
         {Case{1, 600, 5, false, false}, {2, 580, 5, true, false}, {3, 560, 2, true, true}}) {
        profile.coins = 600;
        profile.gems = 5;
        horse->lastTimeAte = kNow.AddDays(-2);
        RecordPrice(ration);
        ASSERT_TRUE(TakeFedHorse(server.feeding(horse->id, ration))) << ration;
        // The sums are read from the preferences, so this also shows that taking the answer saved
        // them.
        EXPECT_EQ(std::pair(Prefs::GetInt("coins"), Prefs::GetInt("gems")), std::pair(coins, gems)) << ration;
        EXPECT_EQ(std::pair(refresh.refreshCoins, refresh.refreshCash), std::pair(coinsMarked, gemsMarked)) << ration;
        EXPECT_TRUE(refresh.refreshCondition);
        EXPECT_EQ(horse->lastTimeAte, kNow);
    }
}

TEST_F(Care, AnyOtherAnswerChangesNothingAndForgetsThePrice) {
    horse->lastTimeAte = kNow;
    const Answer fedToday = server.feeding(horse->id, 3);
    for (const Answer& answer : {fedToday, Answer{{"ret", 1}, {"horsedata", "x"}}, Answer{}}) {
        // Noted anew for each answer, because a failed take resets both prices to zero.
        RecordPrice(3);
        EXPECT_FALSE(TakeFedHorse(answer)) << answer.ToJson();
        EXPECT_FALSE(TakeGroomedHorse(answer)) << answer.ToJson();
        EXPECT_EQ(std::pair(profile.coins, profile.gems), std::pair(600, 5));
        EXPECT_EQ(std::pair(refresh.currentFoodCoinsPrice, refresh.currentFoodGemsPrice), std::pair(0, 0));
        EXPECT_FALSE(refresh.refreshCondition || refresh.refreshConfidence || refresh.refreshCoins);
    }
    EXPECT_EQ(FeedRefusal(fedToday.ret()), &MessageTable::MSG_HORSEALREADYFEED);
}

TEST_F(Care, AGroomingIsFreeAndMarksMorale) {
    // A price is left pending on purpose: grooming must not charge the 40 coins of ration 3.
    RecordPrice(3);
    ASSERT_TRUE(TakeGroomedHorse(server.grooming(horse->id)));
    EXPECT_EQ(Prefs::GetInt("coins"), 600);
    EXPECT_TRUE(refresh.refreshConfidence);
}

}  // namespace
}  // namespace Kestrune
