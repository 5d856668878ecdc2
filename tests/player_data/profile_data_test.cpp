/*
 * Checks the profile singleton: loading and saving through Prefs, the list of horses, the server
 * clock and the horses named by the server. A horse is stored as two numbered entries, horsedata_N
 * and horseitems_N, with horsesnum as the count, and the tests write these entries by hand before
 * LoadLocal. The count may be wrong and a text unreadable; loading has to get through both without
 * losing a horse or its text.
 */
#include "player_data/profile/profile_data.h"

#include <climits>

#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "player_data/backend/answer.h"
#include "player_data/catalogue_horses.h"
#include "player_data/fields.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

using Testing::CatalogueHorse;
using testing::ElementsAre;

std::vector<std::string> Ids(const std::vector<HorsePtr>& horses) {
    std::vector<std::string> ids;
    for (const HorsePtr& horse : horses) ids.push_back(horse->id);
    return ids;
}

void Store(int index, const std::string& data, const std::string& items = "0") {
    Prefs::SetString("horsedata_" + std::to_string(index), data);
    Prefs::SetString("horseitems_" + std::to_string(index), items);
}

std::string Data(int id) {
    return CatalogueHorse(id)->GetDataString();
}

struct Profile : testing::Test {
    ProfileData& profile = ProfileData::instance();

    std::pair<int, int> MoneyAfterLoading() {
        profile.LoadLocal();
        return {profile.coins, profile.gems};
    }
};

TEST_F(Profile, MoneyHasAFloorThatIsHigherWithoutHorses) {
    EXPECT_EQ(MoneyAfterLoading(), std::pair(600, 5));
    Prefs::SetInt("coins", 3);
    Prefs::SetInt("gems", -2);
    // The count claims a horse, but no entry exists yet, so the higher floor of 600 and 5 still
    // holds. Once the entry is stored, the floor drops to 5 coins and 0 gems.
    Prefs::SetInt("horsesnum", 1);
    EXPECT_EQ(MoneyAfterLoading(), std::pair(600, 5));
    Store(0, Data(1));
    EXPECT_EQ(MoneyAfterLoading(), std::pair(5, 0));

    profile.coins = 0;
    profile.SaveLocal(false);
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
}

TEST_F(Profile, ALoadedHorseHasItsManeAndTheDefaultSaddleOnce) {
    Prefs::SetInt("horsesnum", 2);
    // Passing the data through Horse once leaves a black mane in the string, so the beige can only
    // come from the catalogue.
    Store(0, Horse(Data(1), "").GetDataString(), "6,2");
    Store(1, Data(2), "3");
    profile.LoadLocal();
    EXPECT_EQ(profile.horses.at(0)->color_Crina, DefaultHorses::C_bege);
    EXPECT_FALSE(profile.horses.at(0)->needUpdate);
    EXPECT_EQ(profile.horses.at(0)->GetItemsString(), "6,2");
    // The default saddle is item 6. It is appended where it is missing and not repeated where it
    // is already owned, as in "6,2".
    EXPECT_EQ(profile.horses.at(1)->GetItemsString(), "3,6");
}

TEST_F(Profile, AnUnreadableHorseIsSkippedAndItsTextKept) {
    const HorsePtr badMother = CatalogueHorse(4);
    badMother->idMare = "who";
    Prefs::SetInt("horsesnum", 4);
    // Entry 0 has cut data, entry 1 has good data but bad items, and entry 2 names a mother that
    // is not a number. Bad items cost the horse its items only, so horse 2 stays and gets the
    // default saddle.
    Store(0, "1,Twilight,cut", "6,16");
    Store(1, Data(2), "2,x");
    Store(2, badMother->GetDataString());
    Store(3, Data(3));
    profile.LoadLocal();
    // The second load meets the same bad entries again, and the save then rewrites the list;
    // neither may lose or repeat the texts set aside.
    profile.LoadLocal();
    profile.SaveLocal(true);

    ASSERT_THAT(Ids(profile.horses), ElementsAre("2", "3"));
    EXPECT_EQ(profile.horses[0]->GetItemsString(), "6");
    EXPECT_EQ(Prefs::GetString("unreadable_horsedata_0"), "1,Twilight,cut");
    EXPECT_EQ(Prefs::GetString("unreadable_horseitems_0"), "6,16");
    EXPECT_EQ(Prefs::GetString("unreadable_horseitems_1"), "2,x");
    EXPECT_FALSE(Prefs::HasKey("unreadable_horsedata_3")) << "kept once, however often it is met";
    EXPECT_THAT(Testing::LoggedLines(), testing::Contains(testing::HasSubstr("cannot be read")));
}

TEST_F(Profile, AWrongCountNeitherDoublesAHorseNorStallsTheLoad) {
    Prefs::SetInt("horsesnum", 2);
    Store(1, Data(2));
    profile.LoadLocal();
    // Saving without the horses leaves them where they lie. Lowering the count to 1 here would put
    // the second entry out of reach; saving with them packs the list, and then 1 is right.
    profile.SaveLocal(false);
    EXPECT_EQ(Prefs::GetInt("horsesnum"), 2) << "the horse still lies in the second entry";
    profile.SaveLocal(true);
    EXPECT_EQ(Prefs::GetInt("horsesnum"), 1);

    // A load that tried each index up to this count would hardly end, and reading an old copy in
    // the second entry would show horse 2 twice.
    Prefs::SetInt("horsesnum", INT_MAX);
    profile.LoadLocal();
    EXPECT_THAT(Ids(profile.horses), ElementsAre("2"));
}

TEST_F(Profile, KeepsTheListOfHorses) {
    Time::SetNow(DateTime(2026, 3, 1));
    profile.SetServerTime(Time::Now());
    // The larger value comes first. With no horses the result is 80 and 61, and the foal's 99
    // later raises just the first.
    EXPECT_EQ(profile.GetMinMaxStamina(), Vec2(80, 61));
    for (int id : {7, 1, 3, 8}) EXPECT_TRUE(profile.AddHorse(CatalogueHorse(id)));
    EXPECT_FALSE(profile.AddHorse(CatalogueHorse(1)));
    const HorsePtr foal = profile.GetHorse("8");
    foal->idMare = "3";
    foal->breedDate = Time::Now();
    foal->stamina = 99;

    EXPECT_THAT(Ids(profile.GetNotCalfHorses(true, false)), ElementsAre("7", "3"));
    EXPECT_THAT(Ids(profile.GetNotCalfHorses(false, true)), ElementsAre("1"));
    EXPECT_EQ(profile.GetMinMaxStamina(), Vec2(99, 61));
    // The argument is an element of the very list that is being changed.
    profile.RemoveHorse(profile.horses[0]);
    EXPECT_THAT(Ids(profile.horses), ElementsAre("1", "3", "8"));
    EXPECT_EQ(profile.horsesNum, 3);
}

TEST_F(Profile, TheServerClockRunsOnRealTime) {
    // Time that passed before the server's date arrived must not count: 7:05:00 plus 90.5 seconds
    // is 7:06:30.5.
    Time::Skip(1000);
    profile.SetServerTime("2021,2,9,7,5,0");
    Time::Skip(90.5);
    EXPECT_EQ(profile.estimatedServerTime(), DateTime(2021, 3, 9, 7, 6, 30).AddSeconds(0.5));
}

TEST_F(Profile, OfflineCountersBelongToTheUser) {
    profile.userName = "Ada";
    profile.prizeOff().Add(60);
    profile.prizeOff().Add(7);
    EXPECT_EQ(Prefs::GetInt("prizeoff_Ada"), 67);
    profile.userName = "Guest";
    EXPECT_EQ(profile.prizeOff().value(), 0);
}

TEST_F(Profile, TakesItsHorsesFromTheExtendedPlayerData) {
    // Horse 44 is in the catalogue, so just 1000 is returned as still lacking its data. It is
    // stored with placeholder values until then.
    EXPECT_THAT(Ids(profile.UpdateDataExtFromServer({{"horsesids", "44,1000"}, {"year", 2021}})), ElementsAre("1000"));
    EXPECT_EQ(profile.serverTimeLogin(), DateTime(2021, 1, 1));
    EXPECT_THAT(Prefs::GetString("horsedata_1"), testing::StartsWith("1000,noname,-1,-1,2,ANGLO,"));

    // An empty list is an error and a missing one means no change, so both horses remain. "0" is
    // the way to say that there are none.
    EXPECT_THROW(profile.UpdateDataExtFromServer({{"horsesids", ""}}), FormatError);
    profile.UpdateDataExtFromServer({});
    EXPECT_THAT(Ids(profile.horses), ElementsAre("44", "1000"));
    profile.UpdateDataExtFromServer({{"horsesids", "0"}});
    EXPECT_EQ(Prefs::GetInt("horsesnum"), 0);
}

}  // namespace
}  // namespace Kestrune
