/*
 * Plays the stalls and the horse fair through their buttons, with saves that hold a full set of
 * horses, one fewer, a single horse or none. After each step the tests compare the current horse
 * in ProfileData with the model before the camera, or check that a refused action left the scene,
 * horses and coins unchanged. A save has to be written before the MenuPlayer starts.
 */
#include "competitions/jumping/match_manager.h"
#include "engine/scene/scene.h"
#include "player_data/profile/profile_data.h"
#include "support/menu_player.h"
#include "support/ready_save.h"

namespace Kestrune::Testing {
namespace {

/// The name of the model that the camera faces squarely.
std::string HorseInView() {
    const Object& camera = *Scene::Find("m_camerera");
    const auto models = Scene::FindAllWhere([&](const Object& object) {
        // In the camera's own frame x is the distance to the side and z the distance ahead. Unless
        // exactly one horse qualifies, the result is empty.
        const Vec3 local = camera.InverseTransformPoint(object.position());
        return object.name.starts_with("Horse_") && std::abs(local.x) < 0.1f && local.z > 0;
    });
    return models.size() == 1 ? models[0]->name : "";
}

TEST(Stalls, TheCameraVisitsTwentyHorsesInTwoRowsAndComesRound) {
    WriteSave({.horses = ProfileData::MAX_HORSES});
    MenuPlayer player("R7 Scene_Horses", {.fps = 20});
    const ProfileData& profile = ProfileData::instance();
    for (int step = 1; step <= ProfileData::MAX_HORSES; ++step) {
        player.Tap("NextHorse");
        player.Wait(1);
        // Starts from horse 0, so the first tap shows horse 1 and the last wraps round to 0.
        // "PriorHorse" then wraps the other way, to the last horse.
        const HorsePtr& horse = profile.horses[step % ProfileData::MAX_HORSES];
        EXPECT_EQ(profile.currentHorse, horse);
        EXPECT_EQ(HorseInView(), "Horse_" + horse->name);
    }
    player.Tap("PriorHorse");
    player.Go("GoTrain", "Scene_training");
    EXPECT_EQ(MatchManager::instance().horsePlayerSelected, profile.horses.back());
}

TEST(Stalls, AnOnlyHorseStaysCurrentWhileTheCameraLooksNextDoor) {
    WriteSave({.horseIds = {90}});
    MenuPlayer player("R7 Scene_Stable");
    // Out of range for a single horse, so the stalls have to find a valid one by themselves.
    ProfileData::instance().currentHorseIdx = 7;
    player.Go("GoHorses", "R7 Scene_Horses");
    // The camera moves on to an empty stall and back again, while the label keeps naming the only
    // horse.
    for (const auto& [button, seen] : {std::pair{"NextHorse", ""}, {"PriorHorse", "Horse_Uno"}}) {
        player.Tap(button);
        player.Wait(1);
        EXPECT_EQ(HorseInView(), seen);
        EXPECT_EQ(player.TextOf("txtHorseName"), "Uno");
    }
    player.Tap("Sell_Click");
    player.WaitForText("Coins: $5250 Gems: 46");
}

TEST(Stalls, WithoutHorsesNothingIsShownAndNoButtonHarms) {
    MenuPlayer player("R7 Scene_Horses");
    for (const char* button :
         {"NextHorse", "PriorHorse", "Sell_Click", "GoTrain", "GroomingHorse", "btnShowItems", "GoPopSadleOut",
          "UnEquipSaddle", "GoPopSaleOut_3", "ShopItem", "GoFeed", "FeedHorse_2"}) {
        player.Tap(button);
    }
    // Gives a delayed change of scene the time to show itself.
    player.Wait(1);
    EXPECT_EQ(Scene::name(), "R7 Scene_Horses");
    EXPECT_FALSE(Scene::Find("HorseModel") || Scene::Find("calfModel"));
    EXPECT_EQ(ProfileData::instance().coins, ProfileData::kStartingCoins);
}

TEST(HorseFair, SellsTheTwentiethHorseAndNoMore) {
    WriteSave({.coins = 50000, .horses = ProfileData::MAX_HORSES - 1});
    MenuPlayer player("R7 Scene_Buy");
    player.Go("BuyCurrentHorse", "R7 Scene_LoadBar");
    // Read after the first purchase, so the comparison below proves that the refused one cost
    // nothing.
    const int coins = Prefs::GetInt("coins");
    Scene::Load("R7 Scene_Buy");
    player.Tap("BuyCurrentHorse");
    player.WaitForText("The Horses limit has been reached.");
    EXPECT_EQ(Prefs::GetInt("horsesnum"), ProfileData::MAX_HORSES);
    EXPECT_EQ(ProfileData::instance().coins, coins);
}

}  // namespace
}  // namespace Kestrune::Testing
