/*
 * Checks the game rules that KFServer applies to the local profile, and the cloud script manager
 * that passes calls to them and raises one event per function. The fixture fixes the clock and
 * loads a fresh profile with one horse; tests then bend the coins, dates or ids and look at the
 * return code. Purchases, sales, feeding and breeding only answer, while grooming changes the
 * horse and a race result changes and saves the profile. Many answers are compared as exact JSON
 * text, so the order and spelling of their members matter.
 */
#include <set>

#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "player_data/backend/kf_server.h"
#include "player_data/backend/pfab_cloud_script_mgr.h"
#include "player_data/catalogue_horses.h"
#include "player_data/profile/profile_data.h"
#include "support/testing.h"

namespace Kestrune::KestFab {
namespace {

using Testing::CatalogueHorse;

// Half past midnight, so that an hour earlier is already the day before: 23:30 on 1 March. This
// separates counting calendar days from counting hours.
const DateTime kNow(2026, 3, 2, 0, 30, 15);
// The tail of a dated answer, closing brace included; an expectation puts it after its last comma.
const std::string kDateJson = R"("year":"2026","month":"3","day":"2","hours":"0","minuts":"30","seconds":"15"})";

std::string Data(int id) {
    return CatalogueHorse(id)->GetDataString();
}

/// A player with 600 coins, 5 gems and horse 1.
struct Backend : testing::Test {
    // The clock is set first, so nothing that follows can see the real time. The profile is one
    // shared instance, hence the reload for each test.
    Backend() {
        Time::SetNow(kNow);
        profile.LoadLocal();
        profile.AddHorse(horse);
    }

    // Starts at 10 to stay clear of the low ids that tests name themselves. With horse 1 already
    // there, it adds 10 to 28 and stops at twenty.
    void FillStable() {
        for (int id = 10; profile.CanGetNewHorse(); ++id) profile.AddHorse(CatalogueHorse(id));
    }

    // The parents go in as data strings, so they need not stand in the player's stable.
    Answer Breed(int mare, int stallion, int coins = 100) const {
        return server.breeding(Data(mare), Data(stallion), "", "", "Pip", coins, 2);
    }

    ProfileData& profile = ProfileData::instance();
    // The profile holds this same object, not a copy, so a test can change its dates or id here
    // and the server sees it.
    HorsePtr horse = CatalogueHorse(1);
    KFServer server;
    PFabCloudScriptMgr& cloud = PFabCloudScriptMgr::instance();
};

TEST_F(Backend, BuyingAndSellingAHorseAreOnlyChecked) {
    EXPECT_EQ(server.buyHorse(Data(2), "0").ToJson(),
              R"({"ret":"1","playerCoins":"600","coinsPrice":"490","playerGem":"5","gemsPrice":"0",)" + kDateJson);
    // Already owned, which gives -3. Further down, the same request gives -7, because a full
    // stable is checked before ownership.
    EXPECT_EQ(server.buyHorse(Data(1), "0").ret(), -3);
    EXPECT_EQ(server.buyHorse(Data(71), "0").ret(), -1);
    // More coins turn the refusal of horse 71 from -1 into -2, so the coins are checked before the
    // other condition.
    profile.coins = 5600;
    EXPECT_EQ(server.buyHorse(Data(71), "0").ret(), -2);
    // The only horse cannot be sold. Once the stable is full the same sale is accepted, and a
    // horse that is not in it gives -2.
    EXPECT_EQ(server.sellHorse(Data(1)).ret(), -1);

    FillStable();
    EXPECT_EQ(server.buyHorse(Data(1), "0").ToJson(), R"({"ret":"-7",)" + kDateJson);
    EXPECT_EQ(server.sellHorse(Data(1)).ret(), 1);
    EXPECT_EQ(server.sellHorse(Data(2)).ret(), -2);
    EXPECT_EQ(profile.horses.size(), 20u);
    // Accepted purchases and sales have left both the coins and the stable as they were; applying
    // them is up to the caller.
    EXPECT_EQ(profile.coins, 5600);
}

TEST_F(Backend, FeedingCountsCalendarDaysAndAnswersACopy) {
    struct Case {
        int condition;
        DateTime ate;
        int ration, expected;
    };
    // The third row was fed one hour ago, which is yesterday by the calendar, so feeding is
    // accepted. The row with an empty date is a horse that has no feeding on record.
    for (const Case& c : {Case{80, DateTime(), 1, 80},
                          {70, kNow.AddDays(-3), 3, 83},
                          {80, kNow.AddHours(-1), 2, 83},
                          {89, kNow.AddDays(-1), 3, 90},
                          {76, kNow.AddDays(-1), 9, 79}}) {
        horse->condition = c.condition;
        horse->lastTimeAte = c.ate;
        const Answer answer = server.feeding("1", c.ration);
        ASSERT_TRUE(answer.accepted());
        // The fed horse exists only in the answer, so it is read back from there; the one in the
        // stable must keep its old date.
        const Horse fed(answer["horsedata"], "");
        EXPECT_EQ(fed.condition, c.expected);
        EXPECT_EQ(fed.lastTimeAte, kNow);
        EXPECT_EQ(horse->lastTimeAte, c.ate);
    }
}

TEST_F(Backend, FeedingChecksTheDayThenTheCoinsThenTheGems) {
    profile.gems = 2;
    profile.coins = 40;
    EXPECT_EQ(server.feeding("1", 3).ToJson(), R"({"ret":"-2","coins":"40","gems":"2","horsedata":""})");
    // One coin fewer changes -2 into -3 although the gems are short as well, so the coins are
    // looked at first.
    profile.coins = 39;
    EXPECT_EQ(server.feeding("1", 3).ret(), -3);
    // Midnight of the same day, half an hour ago. The day now outranks the missing coins and gems,
    // and an unknown horse gets the same answer.
    horse->lastTimeAte = kNow.date();
    for (const char* id : {"1", "2"}) {
        EXPECT_EQ(server.feeding(id, 3).ToJson(), R"({"ret":"-4","coins":"0","gems":"0","horsedata":""})");
    }
}

TEST_F(Backend, GroomingChangesTheHorseOnceADay) {
    for (auto [before, days, after] : {std::tuple{99, 1, 99}, {100, 1, 100}, {90, 3, 86}, {80, 30, 78}}) {
        horse->confidence = before;
        // Puts the last grooming back to an earlier day in each round, as the round before has
        // just set it to now.
        horse->lastTimeGroomed = kNow.AddDays(-days);
        const Answer answer = server.grooming("1");
        EXPECT_EQ(horse->confidence, after);
        EXPECT_EQ(answer.ToJson(), R"({"ret":"1","horsedata":")" + horse->GetDataString() + "\"," + kDateJson);
    }
    // The last round groomed the horse today, so this is refused with the balances and prices. An
    // unknown horse has the same code without them.
    EXPECT_EQ(server.grooming("1").ToJson(),
              R"({"ret":"-4","coins":"600","coinsPrice":"500","playerGem":"5","gemsPrice":"0"})");
    EXPECT_EQ(server.grooming("2").ToJson(), R"({"ret":"-4"})");
}

TEST_F(Backend, BuyingAnItemIsCheckedAgainstTheCallersPrices) {
    // The player has 600 coins and 5 gems, and the first row asks for exactly that and passes.
    // Each refusal also breaks a later rule where it can, which fixes the order: horse, item
    // already owned, item known, coins, gems. With 601 coins and 6 gems, for example, only the
    // coins are named.
    const std::pair<Answer, const char*> cases[] = {
        {server.buyitem(16, "1", 600, 5), R"({"ret":"1","horseid":"1","itemid":"16"})"},
        {server.buyitem(17, "2", 0, 0), R"({"ret":"-1","msg":"Horse not found"})"},
        {server.buyitem(6, "1", 601, 0), R"({"ret":"-2","msg":"Horse already has the item."})"},
        {server.buyitem(17, "1", 601, 0), R"({"ret":"-1","msg":"iTem not found"})"},
        {server.buyitem(3, "1", 601, 6), R"({"ret":"-3","msg":"You do not have enough coins."})"},
        {server.buyitem(3, "1", 0, 6), R"({"ret":"-3","msg":"You do not have enough gems."})"},
    };
    for (const auto& [answer, json] : cases) EXPECT_EQ(answer.ToJson(), json);
}

TEST_F(Backend, BreedingAnswersAFoalWithAFreshId) {
    const Answer answer = Breed(3, 45);
    EXPECT_TRUE(answer.accepted());
    EXPECT_THAT(answer["horsedata"], testing::StartsWith("1000,Pip,3,45,2,Anglo,"));
    // Months count from zero in horse data, so 2026,2,2 is 2 March, the present day, and 2026,2,1
    // is the day before.
    EXPECT_THAT(answer["horsedata"], testing::HasSubstr(",80,80,100,2,2026,2,2,0,30,15,2026,2,1,0,30,15,2026,2,1,"));

    // One coin over the balance. The breeding is refused, but the answer still holds a foal and
    // its id is used up.
    const Answer refused = Breed(3, 45, 601);
    EXPECT_EQ(refused.ret(), -1);
    EXPECT_THAT(refused["horsedata"], testing::StartsWith("1001,"));
    // An id in the stable above the last one given pushes the count on, so that a new foal cannot
    // share an id with a horse already owned.
    horse->id = "1500";
    EXPECT_THAT(Breed(3, 45)["horsedata"], testing::StartsWith("1501,"));

    horse->id = "0";
    EXPECT_EQ(server.breeding(Data(3), horse->GetDataString(), "", "", "Pip", 0, 0).ToJson(),
              R"({"ret":"-3","horsedata":"0","playercoins":"0","playergems":"0"})");
    // The request refused for the parent with id 0 has not moved the count.
    EXPECT_EQ(Prefs::GetInt("breedid"), 1501);
}

TEST_F(Backend, GoodGeneticsGiveFoalsAboveTheirParentsMean) {
    std::set<int> stamina, impulse, genders;
    // Enough draws for every possible value to turn up, since the lists below must match
    // completely; the sets keep them in ascending order.
    for (int i = 0; i < 2000; ++i) {
        const Horse foal(Breed(89, 90)["horsedata"], "");
        stamina.insert(foal.stamina);
        impulse.insert(foal.impulse);
        genders.insert(foal.gender);
    }
    // The parents have 77 and 79, and gain 6 to 19 per cent of what they lack of 100.
    EXPECT_THAT(stamina, testing::ElementsAre(79, 80, 81, 82));
    EXPECT_THAT(impulse, testing::ElementsAre(100));
    EXPECT_THAT(genders, testing::ElementsAre(1, 2));
}

TEST_F(Backend, ARaceResultIsPaidAndSaved) {
    struct Case {
        int cost, prize, place, extraHelds, saldo, gem, wins, held, score;
    };
    // The saldo is the prize less the cost, except in the first row, which gives 2500 and not
    // 4900. A loss still scores 1, and extraHelds of -1 cancels the event that the race would have
    // added.
    for (const Case& c : {Case{100, 5000, 1, 0, 2500, 5, 1, 1, 2500},
                          {0, 40, 2, 0, 40, 3, 0, 1, 40},
                          {300, 0, 5, 0, -300, 0, 0, 1, 1},
                          {0, 5000, -100, 0, 5000, 0, 0, 1, 5000},
                          {50, 0, 4, -1, -50, 1, 0, 0, 1}}) {
        SCOPED_TRACE(c.place);
        // Brings back 600 coins and 5 gems for each row, so the sums below do not build on the row
        // before.
        Prefs::DeleteAll();
        profile.LoadLocal();
        profile.wins = profile.eventsHeld = 0;
        EXPECT_EQ(server.raceDone(c.cost, c.prize, c.place, 0, c.extraHelds, 0).ToJson(),
                  fmt::format(R"({{"ret":"1","saldo":"{}","gem":"{}"}})", c.saldo, c.gem));
        // Read from the preferences and not from the profile, which shows that the result was
        // saved within the call.
        EXPECT_EQ(Prefs::GetInt("coins"), 600 + c.saldo);
        EXPECT_EQ(Prefs::GetInt("gems"), 5 + c.gem);
        EXPECT_EQ(Prefs::GetInt("hwins"), c.wins);
        EXPECT_EQ(Prefs::GetInt("helds"), c.held);
        EXPECT_EQ(Prefs::GetInt("generalscore"), c.score);
    }
}

TEST_F(Backend, ReportsThePlayersData) {
    profile.AddHorse(CatalogueHorse(44));
    profile.eventsHeld = 9;
    EXPECT_THAT(server.getPlayerData("").ToJson(),
                testing::StartsWith(R"({"coins":"600","gems":"5","gender":"0","color":"0","wins":"0","held":"2",)"
                                    R"("horsesnum":"2","aGROOMIN_LOSE":"2",)"));
    EXPECT_EQ(server.getPlayerDataExt("").ToJson(), R"({"horsesids":"1,44",)" + kDateJson);
}

TEST_F(Backend, EachFunctionAnswersOnItsOwnEventInsideTheCall) {
    struct Screen : Tracked {
    } screen;
    std::string heard;
    // Makes the call twice, with a listener and after removing it. Only the first may be heard,
    // and it must be heard before the call returns. Exchanging the text empties it for the next
    // function.
    const auto expect = [&](PFabCloudScriptMgr::ReturnEvent& event, const char* expected, auto call) {
        event.Add(&screen, [&](const ExecuteCloudScriptResult& result) {
            heard += result.FunctionName + " " + result.answer()["ret"];
        });
        call();
        cloud.RemoveHandlers(&screen);
        call();
        EXPECT_EQ(std::exchange(heard, ""), expected);
    };
    expect(cloud.OnGetPlayerDataReturn, "getPlayerData ", [&] { cloud.ExecuteGetPlayerData(); });
    expect(cloud.OnGetPlayerDataExtReturn, "getPlayerDataExt ", [&] { cloud.ExecuteGetPlayerDataExt(); });
    expect(cloud.OnBuyHorseReturn, "buyHorse 1", [&] { cloud.ExecuteBuyHorse(Data(2), "0"); });
    expect(cloud.OnGroomingReturn, "grooming 1", [&] { cloud.ExecuteGrooming("1"); });
    expect(cloud.OnFeedReturn, "feeding -4", [&] { cloud.ExecuteFeed("2", 1); });
    expect(cloud.OnBuyItemReturn, "buyitem 1", [&] { cloud.ExecuteBuyItem("1", 3, 20, 0); });
    expect(cloud.OnBreedReturn, "breeding 1", [&] { cloud.ExecuteBreed("3", "1", Data(3), Data(1), "Pip", 600, 5); });
    expect(cloud.OnSellHorseReturn, "sellHorse -1", [&] { cloud.ExecuteSellHorse(Data(1)); });
    expect(cloud.OnRaceDoneReturn, "raceDone 1", [&] { cloud.ExecuteRaceDone("100", "0", "1", "0", "0", "0"); });
    // The race cost 100 and ran twice, so 600 has become 400.
    EXPECT_EQ(profile.coins, 400) << "the rule runs with or without a listener";

    // This event passes two strings instead of a result; for an unknown horse both are empty.
    cloud.OnGetHorseDataReturn.Add(&screen, [&](auto& data, auto& items) { heard += "<" + data + "|" + items + ">"; });
    cloud.ExecuteGetHorseData("1");
    cloud.ExecuteGetHorseData("2");
    EXPECT_EQ(heard, "<" + horse->GetDataString() + "|6><|>");
}

TEST_F(Backend, AnUnreadableRequestRaisesTheErrorEventAndChangesNothing) {
    std::vector<std::string> errors;
    for (auto* event : {&cloud.OnBuyHorseError, &cloud.OnBreedError, &cloud.OnRaceDoneError}) {
        event->Add([&](const PlayFabError& error) { errors.push_back(error.ErrorMessage); });
    }
    // Each request has one bad argument: a horse that cannot be parsed, a name with a comma, which
    // separates the fields of horse data, and a place that is not a number.
    cloud.ExecuteBuyHorse("junk", "0");
    cloud.ExecuteBreed("3", "1", Data(3), Data(1), "Pip, the Second", 0, 0);
    cloud.ExecuteRaceDone("100", "0", "first", "0", "0", "0");
    EXPECT_THAT(errors, testing::ElementsAre("Error on buy", "Error on breeding", "Error on finish race"));
    EXPECT_EQ(profile.coins, 600);
}

}  // namespace
}  // namespace Kestrune::KestFab
