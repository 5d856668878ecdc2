#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "player_data/profile/profile_data.h"
#include "support/farm_player.h"
#include "support/ready_save.h"
#include "world/points/world_action_point.h"
#include "world_ui/pickers/wui_pick_feed.h"

namespace Kestrune::Testing {
namespace {

class ActionPoint : public testing::Test {
protected:
    ActionPoint() {
        WriteSave({.coins = 100, .gems = 3, .horses = 2});
        player.emplace(DriverOptions{.fps = 20});
        player->EnterFarm();
    }

    static WorldActionPoint& Point(const std::string& word) {
        return *Scene::Find("ActionPoint_" + word)->Get<WorldActionPoint>();
    }

    /// By way of the stables panel, without the walk.
    void Bring(const std::string& word, bool secondHorse = false) {
        if (player->state() == EWorldState::rider) player->GoToMenu();
        player->DismissTips();
        player->Tap("option_stables");
        if (secondHorse) player->Tap("btnNext");
        player->Tap(word == "feed" ? "stableActions_0" : "stableActions_1");
        player->Tap("btnSkipToAction");
    }

    void WaitForTheEnd() {
        player->WaitUntil("the rider on foot", [] { return FarmPlayer::state() == EWorldState::rider; });
    }

    std::optional<FarmPlayer> player;
    ProfileData& profile = ProfileData::instance();
};

TEST_F(ActionPoint, CancellingCostsAndEarnsNothing) {
    Bring("feed");
    player->Tap("rectFood2");
    player->Tap("btnConfirm");
    player->Wait(8);
    player->Tap("btnCancel");
    player->Wait(3);
    EXPECT_EQ(player->state(), EWorldState::rider);
    EXPECT_EQ(profile.coins, 100);
    EXPECT_EQ(Prefs::GetInt("wl_xp"), 0);
    EXPECT_FALSE(player->SeesText("Well fed!"));

    // Nor does leaving by a key, which takes the picker away too.
    Bring("feed");
    player->WaitFor("rectFood1");
    player->Press("f");
    EXPECT_FALSE(player->Sees("rectFood1"));
    EXPECT_FALSE(Scene::Find("EndPointFX"));
}

TEST_F(ActionPoint, ARefusedRequestIsNotReportedAsDone) {
    Bring("groom");
    profile.horses[0]->lastTimeGroomed = Time::Now();
    player->WaitForText("The horse has been groomed already today.");
    WaitForTheEnd();
    EXPECT_FALSE(player->SeesText("What a shine!"));
    EXPECT_EQ(Prefs::GetInt("wl_xp"), 0);
}

TEST_F(ActionPoint, OneLongFrameDoesNotSkipTheRequest) {
    Point("groom").actionDuration = 0.01f;
    Bring("groom");
    WaitForTheEnd();
    EXPECT_EQ(profile.horses[0]->lastTimeGroomed.date(), Time::Now().date());
    EXPECT_TRUE(player->SeesText("What a shine!"));
}

TEST_F(ActionPoint, ARememberedRationIsPricedAndTestedAgain) {
    Bring("feed");
    player->Tap("rectFood3");
    EXPECT_EQ(player->TextOf("pickFeed/Panel/textMsg"), "Selected: Superior Food. Price: $40 coins  and 3 gems");
    player->Tap("btnConfirm");
    WaitForTheEnd();
    EXPECT_EQ(std::pair(profile.coins, profile.gems), std::pair(60, 0));

    Bring("feed", true);
    player->Tap("btnConfirm");
    EXPECT_EQ(player->TextOf("pickFeed/Panel/textMsg"), "You need more gems");
    profile.gems = 3;
    profile.refreshData = {};
    player->Tap("btnConfirm");
    WaitForTheEnd();
    EXPECT_EQ(std::pair(profile.coins, profile.gems), std::pair(20, 0));
}

TEST_F(ActionPoint, OnlyThePointThatAskedAppliesTheAnswerAndItHasOneMarker) {
    Scene::Build([] {
        auto& twin = Object::Create("Twin").Add<WorldActionPoint>();
        twin.horseActionAnim = EHorseActionAnim::feed;
        twin.pickFeed = Point("feed").pickFeed;
    });
    Bring("feed");
    Point("feed").SetOnOff(true);
    player->Tap("rectFood2");
    EXPECT_EQ(Scene::FindAllWhere([](const Object& object) { return object.name == "EndPointFX"; }).size(), 1u);
    player->Tap("btnConfirm");
    WaitForTheEnd();
    EXPECT_EQ(profile.coins, 80);
}

}  // namespace
}  // namespace Kestrune::Testing
