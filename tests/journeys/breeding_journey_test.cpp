/*
 * Plays breeding through the game's own menus, from choosing the parents to a grown horse, and
 * then the cases in which it is refused. A save is written first, and the player then acts on what
 * the screens show. Results are checked both on the screen and in the stored or live data.
 */
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "player_data/profile/profile_data.h"
#include "support/menu_player.h"
#include "support/ready_save.h"
#include "support/screen_audit.h"

namespace Kestrune::Testing {
namespace {

void Name(Player& player, const std::string& name) {
    player.Tap("txtNameCalf");
    // size() counts bytes, which are never fewer than the characters, so the presses suffice for a
    // name in any script.
    for (int left = int(Scene::FindFirst<InputField>()->text().size()); left > 0; --left) player.Press("backspace");
    player.Type(name);
}

void ExpectRefusal(Player& player, std::string_view message) {
    player.Tap("BreedHorse");
    player.WaitForText(message);
    // Closes the message, so the form is free for the next attempt.
    player.Tap("btnOk");
}

void OpenFoalsStall(MenuPlayer& player) {
    player.OpenStable();
    player.Go("GoHorses", "R7 Scene_Horses");
    player.Tap("PriorHorse");
    EXPECT_EQ(player.TextOf("txtHorseName"), "Clover");
}

TEST(BreedingJourney, ANamedFoalIsBornAndIsGrownTwentyMinutesLater) {
    WriteSave({.coins = 2000, .horseIds = {1, 3}});
    // The game runs in a process of its own, so the second run below knows the foal only from what
    // this one saved.
    InOwnProcess([] {
        MenuPlayer player;
        player.EnterFarm();
        player.DismissTips();
        player.Go("option_breeding", "R7 Scene_SelectH");
        EXPECT_EQ(player.TextOf("txtName_Mare"), "Dark Star");
        EXPECT_EQ(player.TextOf("txtName_Stallion"), "Twilight");
        EXPECT_EQ(player.TextOf("txtCoinsPrice"), "$ 710");
        EXPECT_FALSE(player.Sees("SelectCurrentHorse"));
        // The spaces around the name are dropped on the way: the stall shows "Clover".
        Name(player, "  Clover ");
        player.Go("BreedHorse", "Scena111");
        player.WaitForFarm();
        EXPECT_EQ(Prefs::GetInt("coins"), 2000 - 710);
        EXPECT_EQ(Prefs::GetInt("lastbk_horses"), 3);

        // Skip counts in hours, so this is five minutes.
        player.Skip(5. / 60);
        OpenFoalsStall(player);
        EXPECT_TRUE(Scene::Find("Horse_Clover/calfModel"));
        // Five of twenty minutes are 25 per cent, and the time spent in the menus adds a little.
        EXPECT_NEAR(std::stof(player.TextOf("txtCalProgress")), 26, 1);
        ExpectTidyScreen("a foal");
        player.Tap("GroomingHorse");
        player.WaitForText("This applies only to adult horses.");
        player.Tap("btnMsgOk");

        // 5 + 14 = 19 minutes, still a foal; the one minute skipped next completes the twenty.
        player.Skip(14. / 60);
        player.Wait(10);
        EXPECT_TRUE(player.Sees("txtCalProgress"));
        player.Skip(1. / 60);
        player.Wait(10);
        EXPECT_FALSE(player.Sees("txtCalProgress"));
    });
    InOwnProcess([] {
        MenuPlayer player;
        player.EnterFarm();
        OpenFoalsStall(player);
        EXPECT_TRUE(Scene::Find("Horse_Clover/HorseModel"));
        player.Go("GroomingHorse", "R7 Scene_Groom");
    });
}

TEST(BreedingJourney, ARefusalSaysWhyAndChangesNothing) {
    WriteSave({.coins = 800, .gems = 0});
    MenuPlayer player;
    player.EnterFarm();
    player.OpenStable();
    player.Go("GoBreeding", "R7 Scene_Breed");
    EXPECT_EQ(player.TextOf("txtGroup_Mare"), "Group 2");
    // The first comes down to a single letter once its spaces are dropped; the other two hold
    // characters that a name may not have.
    for (const char* name : {" A ", "Sam_", "Ca$h"}) {
        Name(player, name);
        ExpectRefusal(player, "Insert a valid horse name.");
    }

    // The name is checked before the price, so a valid one has to be in place for the refusals
    // below.
    Name(player, "Bo");
    player.Tap("ChangeListMare");
    EXPECT_EQ(player.TextOf("txtGroup_Mare"), "Group 1");
    ExpectRefusal(player, "You need more coins");
    player.Tap("PriorStallion");
    // Changed in the running game, so that gems are the one thing lacking. The coins must then
    // stay whole, which shows that nothing is taken before both prices can be met.
    ProfileData::instance().coins = 50000;
    ExpectRefusal(player, "You need more gems");
    EXPECT_EQ(ProfileData::instance().coins, 50000);
    EXPECT_EQ(ProfileData::instance().horses.size(), 1u);

    player.Tap("Back");
    player.WaitForFarm();
}

}  // namespace
}  // namespace Kestrune::Testing
