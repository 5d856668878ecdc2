/*
 * Plays the feeding and grooming points of the farm as a user would, through taps and keys, and
 * then checks the profile, the stored figures and what is left on the screen. Every test starts
 * from the fixture's save of 100 coins, 3 gems and 2 horses, and reaches a point by way of Bring.
 * The prices and rewards expected below are worked out from that save. The profile is one shared
 * object, so a test can change it while an action is under way.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/ui/rect_transform.h"
#include "player_data/profile/profile_data.h"
#include "player_data/sound/world_sound_manager.h"
#include "support/farm_player.h"
#include "support/ready_save.h"
#include "world/manager/world_manager.h"
#include "world/points/world_action_point.h"
#include "world_ui/pickers/wui_pick_feed.h"

namespace Kestrune::Testing {
namespace {

class ActionPoint : public testing::Test {
protected:
    // The order matters: the save has to be written before the player exists and enters the farm,
    // or the farm would open without these horses and coins.
    ActionPoint() {
        WriteSave({.coins = 100, .gems = 3, .horses = 2});
        player.emplace(DriverOptions{.fps = 20});
        player->EnterFarm();
    }

    // Dereferences without a check, so the farm must be entered and the word must be one that a
    // point's name ends with.
    static WorldActionPoint& Point(const std::string& word) {
        return *Scene::Find("ActionPoint_" + word)->Get<WorldActionPoint>();
    }

    /// By way of the stables panel, and with `skip` without the walk.
    void Bring(const std::string& word, bool secondHorse = false, bool skip = true) {
        // The stables option is tapped from the menu, so a rider left on foot by an earlier action
        // goes back there first.
        if (player->state() == EWorldState::rider) player->GoToMenu();
        player->DismissTips();
        player->Tap("option_stables");
        if (secondHorse) player->Tap("btnNext");
        // Any word other than "feed" takes the second action, which is grooming.
        player->Tap(word == "feed" ? "stableActions_0" : "stableActions_1");
        if (skip) player->Tap("btnSkipToAction");
    }

    // The end is recognised by the state alone, so this is of use only while the action holds a
    // state other than rider.
    void WaitForTheEnd() {
        player->WaitUntil("the rider on foot", [] { return FarmPlayer::state() == EWorldState::rider; });
    }

    // Optional because members are built before the constructor's body runs, and the save must
    // come first.
    std::optional<FarmPlayer> player;
    // Bound before the save is written, so it relies on the instance staying the same object when
    // the farm loads.
    ProfileData& profile = ProfileData::instance();
};

TEST_F(ActionPoint, CancellingCostsAndEarnsNothing) {
    Bring("feed");
    player->Tap("rectFood2");
    player->Tap("btnConfirm");
    // Long enough to be well inside the action. The ration is confirmed by now, yet the coins
    // below must still come to 100.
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

TEST_F(ActionPoint, TheKeyGoesStraightToTheMenuAndLeavesNothingOfThePoint) {
    struct Case {
        const char* word;
        bool skip;
        const char* shown;  ///< On the screen while the point waits, offers rations or acts.
    };
    // Counts the sources that play the mode change clip at this moment, so that a switch sounded
    // twice shows up as 2.
    const auto modeChangesPlaying = [] {
        const WorldSoundManager& sounds = *WorldSoundManager::instance;
        return std::ranges::count_if(sounds.object().GetAllInChildren<AudioSource>(), [&](const AudioSource* source) {
            return source->clip == sounds.worldModeChange && source->isPlaying();
        });
    };
    struct : Tracked {
    } listener;
    std::vector<EWorldState> states;
    WorldManager::onWorldStateChange.Add(&listener, [&](EWorldState state) { states.push_back(state); });

    for (auto [word, skip, shown] :
         {Case{"feed", false, "btnSkipToAction"}, {"feed", true, "rectFood1"}, {"groom", true, "btnCancel"}}) {
        Bring(word, false, skip);
        player->WaitFor(shown);
        // The sound of the switch that brought the rider here must have died away, or it would be
        // counted with the one caused by the key.
        player->WaitUntil("the switch to be quiet", [&] { return modeChangesPlaying() == 0; });
        const int riderEntries = Prefs::GetInt("count_ws_rider");
        states.clear();
        player->Press("f");

        const WorldActionPoint& point = Point(word);
        // The whole list is compared: a detour through rider on the way to the menu would add an
        // entry and fail here.
        EXPECT_EQ(states, std::vector{EWorldState::menu}) << shown;
        EXPECT_EQ(modeChangesPlaying(), 1) << shown;
        EXPECT_EQ(Prefs::GetInt("count_ws_rider"), riderEntries) << shown;
        EXPECT_FALSE(WorldManager::instance->GetCurrentWorldActionPoint()) << shown;
        EXPECT_FALSE(Scene::Find("EndPointFX")) << shown;
        for (const char* part : {"btnSkipToAction", "rectFood1", "btnCancel"}) {
            EXPECT_FALSE(player->Sees(part)) << shown;
        }
        EXPECT_FALSE(point.panelAction->object().activeInHierarchy()) << shown;
        EXPECT_EQ(point.object().GetInChildren<VirtualCamera>()->priority, 0) << shown;
        for (const ParticleSystem* effect : point.object().GetAllInChildren<ParticleSystem>()) {
            EXPECT_FALSE(effect->isPlaying()) << shown;
        }
        EXPECT_TRUE(player->Sees("btnGoLive")) << shown;
    }
}

TEST_F(ActionPoint, ARefusedRequestIsNotReportedAsDone) {
    Bring("groom");
    // Set after Bring, so the panel has already let the request through and the refusal comes
    // while the rider is at the point.
    profile.horses[0]->lastTimeGroomed = Time::Now();
    player->WaitForText("The horse has been groomed already today.");
    WaitForTheEnd();
    EXPECT_FALSE(player->SeesText("What a shine!"));
    EXPECT_EQ(Prefs::GetInt("wl_xp"), 0);
}

TEST_F(ActionPoint, OneLongFrameDoesNotSkipTheRequest) {
    // At 20 frames a second a frame lasts 0.05 s, five times this duration, so the action begins
    // and runs out within one step. The request must still be made.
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
    // 100 - 40 coins and 3 - 3 gems.
    EXPECT_EQ(std::pair(profile.coins, profile.gems), std::pair(60, 0));

    // No ration is tapped for the second horse, so the confirmation falls on the one remembered
    // from the first. With no gems left it has to be refused.
    Bring("feed", true);
    player->Tap("btnConfirm");
    EXPECT_EQ(player->TextOf("pickFeed/Panel/textMsg"), "You need more gems");
    profile.gems = 3;
    profile.refreshData = {};
    player->Tap("btnConfirm");
    WaitForTheEnd();
    // The second ration costs the same 40 coins: 60 - 40 = 20.
    EXPECT_EQ(std::pair(profile.coins, profile.gems), std::pair(20, 0));
}

TEST_F(ActionPoint, OnlyThePointThatAskedAppliesTheAnswerAndItHasOneMarker) {
    Scene::Build([] {
        // The twin shares the picker and the kind of action with the real point, so it hears the
        // same answer. If it applied the answer too, the 20 coins would be taken twice and 60
        // would remain.
        auto& twin = Object::Create("Twin").Add<WorldActionPoint>();
        twin.horseActionAnim = EHorseActionAnim::feed;
        twin.pickFeed = Point("feed").pickFeed;
    });
    Bring("feed");
    // The point is on already. Switching it on again must not add a second marker.
    Point("feed").SetOnOff(true);
    player->Tap("rectFood2");
    EXPECT_EQ(Scene::FindAllWhere([](const Object& object) { return object.name == "EndPointFX"; }).size(), 1u);
    player->Tap("btnConfirm");
    WaitForTheEnd();
    EXPECT_EQ(profile.coins, 80);
}

}  // namespace
}  // namespace Kestrune::Testing
