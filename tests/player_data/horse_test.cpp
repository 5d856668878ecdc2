/*
 * Checks the horse record: its comma-separated data string, worn items, loss of fitness and
 * morale, a rival's random form and a foal's growth, then the catalogues and the cleaning records.
 * Stats and owned items travel in two strings, while worn items and the grown-up marker lie in
 * Prefs under keys that hold the horse's id. Time comes in as an argument or through Time::SetNow,
 * so ages are exact.
 */
#include <climits>
#include <set>

#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "player_data/catalogue_horses.h"
#include "player_data/fields.h"
#include "player_data/horse/world_horse_data.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

using Testing::CatalogueHorse;
using Testing::Item;

const DateTime kNow(2020, 8, 27, 8, 51, 9);

TEST(Horse, WritesAndReadsItsDataString) {
    // A new horse has zero stats and three unset dates, each written as 1,0,1,0,0,0 because months
    // count from zero. The last four numbers are the mane colour.
    EXPECT_EQ(Horse("1", "Twilight", "Anglo", 2).GetDataString(),
              "1,Twilight,-1,-1,2,Anglo,1,0,0,0,0,0,0,0,0,1,0,1,0,0,0,1,0,1,0,0,0,1,0,1,0,0,0,0,0,0,0,0,0,255");
    const HorsePtr twilight = CatalogueHorse(1);
    twilight->lastTimeAte = twilight->lastTimeGroomed = kNow;
    EXPECT_EQ(twilight->GetDataString(),
              "1,Twilight,-1,-1,2,Anglo,1,84,74,75,75,80,80,500,0,1,0,1,0,0,0,2020,7,27,8,51,9,2020,7,27,8,51,9,"
              "09,1,0,125,100,60,255");
    // Twilight's string ends in 125,100,60,255, yet the horse read from it has a black mane, while
    // the foal below keeps its 10,20,30,40.
    EXPECT_EQ(Horse(twilight->GetDataString(), "0").color_Crina, kBlack);

    const std::string foal =
        "1000,小马,3,44,1,Quarter,2,61,62,63,64,65,66,67,68,2020,11,1,2,3,4,2021,0,5,6,7,8,2022,1,9,10,11,12,"
        "04,1,2,10,20,30,40";
    EXPECT_EQ(Horse(foal + ",ignored", "").GetDataString(), foal);
}

TEST(Horse, ReadsItemsAndIsLeftUnchangedByBadStrings) {
    const HorsePtr horse = CatalogueHorse(1);
    // The numbers 0, 17 and -1 name no item here and are skipped; the repeated 2 is kept. The
    // empty string that follows changes nothing, unlike "0", which empties the list.
    horse->SetItemsFromString("2,0,17,-1,2,6");
    horse->SetItemsFromString("");
    EXPECT_THAT(horse->items, testing::ElementsAre(Item(2), Item(2), Item(6)));

    const std::string other = CatalogueHorse(2)->GetDataString();
    // In turn: empty, one field short, a letter after the last number and a letter before the id.
    // The data is horse 2's, so a half-finished read would show in horse 1.
    for (const std::string& bad : {std::string(), other.substr(0, other.rfind(',')), other + "x", "x" + other}) {
        EXPECT_THROW(horse->SetDataFromString(bad), FormatError) << bad;
    }
    for (const char* bad : {"x", "3,x", "3,", "99999999999"}) {
        EXPECT_THROW(horse->SetItemsFromString(bad), FormatError) << bad;
    }
    EXPECT_EQ(horse->GetDataString(), CatalogueHorse(1)->GetDataString());
    EXPECT_EQ(horse->GetItemsString(), "2,2,6");

    horse->SetItemsFromString("0");
    EXPECT_EQ(horse->GetItemsString(), "0");
}

TEST(Horse, WornItemsLiveInThePreferences) {
    const HorsePtr horse = CatalogueHorse(1);
    horse->SetItemsFromString("3,7,2");
    horse->SaveSaddleWorn(Item(3));
    horse->SaveLegWorn(Item(7));
    horse->SaveEarPlugWorn(Item(2));
    EXPECT_EQ(horse->GetWornItemsInfo(), "Incremental effect due to the Items:+2 Fitness | +4 Morale | +2 Focus");
    EXPECT_EQ(Prefs::GetString("h1_saddle") + Prefs::GetString("h1_leg") + Prefs::GetString("h1_ear"), "372");
    horse->SaveEarPlugWorn(nullptr);

    Horse reloaded(horse->GetDataString(), "3");
    // This fills the three slots directly, and the loads then consult Prefs: the owned saddle 3 is
    // returned, item 7 is not owned and empties its slot, and the missing ear plug entry leaves
    // item 10 in place.
    reloaded.SettemsAI(Item(1), Item(10), nullptr);
    EXPECT_EQ(reloaded.LoadSaddleWorn(), Item(3));
    EXPECT_EQ(reloaded.LoadLegWorn(), nullptr);
    EXPECT_EQ(reloaded.wornLeg, nullptr) << "named, but not owned";
    EXPECT_EQ(reloaded.LoadEarPlugWorn(), nullptr);
    EXPECT_EQ(reloaded.wornEarPlug, Item(10)) << "no entry";
}

TEST(Horse, FitnessAndMoraleFallByWholeDaysWithoutCare) {
    struct Case {
        int stored;
        DateTime cared;
        int calculated, storedAfter;
    };
    // Each whole day costs 2, so 73 hours turn 90 into 84 and 23 hours cost nothing; an unset date
    // takes 2 from 80. The loss stops at 76, and a stored value below that is itself raised to 76.
    for (const Case& c : {Case{80, DateTime(), 78, 80},
                          {90, kNow.AddHours(-23), 90, 90},
                          {90, kNow.AddHours(-73), 84, 90},
                          {90, kNow.AddDays(-30), 76, 90},
                          {70, kNow, 76, 76}}) {
        const HorsePtr horse = CatalogueHorse(1);
        horse->condition = horse->confidence = c.stored;
        horse->lastTimeAte = horse->lastTimeGroomed = c.cared;
        horse->CalculeAttrs(kNow);
        EXPECT_EQ(horse->conditionCalc(), c.calculated);
        EXPECT_EQ(horse->confidenceCalc(), c.calculated);
        EXPECT_EQ(horse->condition, c.storedAfter);
        EXPECT_EQ(horse->confidence, c.storedAfter);
    }
}

TEST(Horse, EachSlotAddsOnlyItsOwnBonusBeyondTheLimit) {
    const HorsePtr horse = CatalogueHorse(1);
    horse->SetItemsFromString("16,7,2");
    Prefs::SetString("h1_saddle", "16");
    Prefs::SetString("h1_leg", "7");
    Prefs::SetString("h1_ear", "2");
    horse->condition = 100;
    horse->lastTimeAte = kNow;
    horse->CalculeAttrs(kNow);
    // The saddle's 12 is added on top of a full 100, so a bonus may pass the limit that the stored
    // value keeps.
    EXPECT_EQ(horse->conditionCalc(), 112);
    EXPECT_EQ(horse->confidenceCalc(), 78 + 4);
    EXPECT_EQ(horse->mindfulnessCalc(), 75 + 2);

    horse->mindfulness = INT_MAX;  // A data string can hold any number.
    horse->CalculeAttrs(kNow);
    EXPECT_EQ(horse->mindfulnessCalc(), INT_MAX);
}

TEST(Horse, ARivalsFormVariesWithinItsRange) {
    const HorsePtr rival = CatalogueHorse(1);
    rival->condition = rival->confidence = 90;
    std::set<int> fitness, morale;
    // Each range holds twelve whole values, so 500 evenly spread draws are all but certain to hit
    // both ends.
    for (int i = 0; i < 500; ++i) {
        rival->CalculeAttrsAi();
        fitness.insert(rival->conditionCalc());
        morale.insert(rival->confidenceCalc());
    }
    EXPECT_EQ(std::pair(*fitness.begin(), *fitness.rbegin()), std::pair(83, 94));
    EXPECT_EQ(std::pair(*morale.begin(), *morale.rbegin()), std::pair(86, 97));
}

TEST(Horse, AFoalGrowsUpForGoodAfterTwentyMinutes) {
    Time::SetNow(kNow);
    const HorsePtr horse = CatalogueHorse(1);
    horse->breedDate = kNow;
    EXPECT_FALSE(horse->IsCalf(kNow));
    EXPECT_TRUE(Prefs::all().empty()) << "a bought horse needs no marker";

    horse->idMare = "3";
    EXPECT_TRUE(horse->IsCalf(kNow));
    EXPECT_TRUE(horse->IsCalf(kNow.AddMinutes(19)));
    EXPECT_FLOAT_EQ(horse->CalfPercent(kNow.AddMinutes(5)), 0.25f);
    // Asking at twenty minutes writes the marker, after which even the time of birth is answered
    // with no. The checks that expect a foal must come before it.
    EXPECT_FALSE(horse->IsCalf(kNow.AddMinutes(20)));
    EXPECT_EQ(Prefs::GetInt("horsenotcalf_1"), 1);
    EXPECT_FALSE(horse->IsCalf(kNow));
}

TEST(DefaultHorses, HoldsNinetyHorsesInTwoGroups) {
    const DefaultHorses& catalogue = DefaultHorses::instance();
    EXPECT_EQ(catalogue.horsesG2.size(), 43u);
    EXPECT_EQ(catalogue.horsesG1.size(), 47u);
    for (int id = 1; id <= 90; ++id) {
        const HorsePtr horse = catalogue.GetHorseById(std::to_string(id));
        // Ids 1 to 43 sit at id - 1 in the second group and 44 to 90 at id - 44 in the first.
        ASSERT_EQ(horse, id <= 43 ? catalogue.horsesG2[id - 1] : catalogue.horsesG1[id - 44]);
        EXPECT_EQ(horse->group, id <= 43 ? 2 : 1);
        EXPECT_EQ(horse->gemsPrice > 0, id >= 71);
        EXPECT_TRUE(DefaultHorses::IsDefaultColorCrina(horse->color_Crina));
    }
    EXPECT_EQ(catalogue.GetHorseById("01"), nullptr);
    EXPECT_FALSE(DefaultHorses::IsDefaultColorCrina(kBlack));
}

TEST(DefaultItems, DescribesOneBonusAndDrawsByType) {
    EXPECT_EQ(Item(1)->desc() + Item(2)->desc() + Item(16)->desc(), "+ 2 of morale + 2 of focus + 12 of fitness ");

    std::map<const HorseItem*, int> drawn;
    for (int i = 0; i < 2000; ++i) {
        ++drawn[DefaultItems::instance().GetRandom(EItemType::earPlug, true)];
        ASSERT_NE(DefaultItems::instance().GetRandom(EItemType::saddle, false), nullptr);
    }
    // Half of the 2000 draws may give nothing, and the four ear plugs share the rest at 250 each.
    // The margins are more than three standard deviations wide.
    EXPECT_NEAR(drawn[nullptr], 1000, 80);
    for (int id : {2, 10, 11, 12}) EXPECT_NEAR(drawn[Item(id)], 250, 60) << id;
}

TEST(WorldHorseData, KeepsCleaningDatesAndTakesAnUnreadableOneAsNever) {
    Time::SetNow(kNow);
    Prefs::SetString("hw_lastclean_2", "2020,7,oops");
    WorldHorseData& data = WorldHorseData::instance();
    HorseWorld& record = data.GetHorseWorld("1");
    EXPECT_EQ(record.lastTimeClean, kNow.AddDays(-1));
    EXPECT_EQ(data.GetHorseWorld("2").lastTimeClean, kNow.AddDays(-1));
    // Compared after horse 2's record was fetched: a reference has to stay valid while other
    // records are created.
    EXPECT_EQ(&data.GetHorseWorld("1"), &record);

    record.lastTimeClean = DateTime(2020, 12, 31, 23, 59, 59);
    record.Save();
    EXPECT_EQ(Prefs::GetString("hw_lastclean_1"), "2020,11,31,23,59,59");
    EXPECT_EQ(WorldHorseData().GetHorseWorld("1").lastTimeClean, record.lastTimeClean);
}

}  // namespace
}  // namespace Kestrune
