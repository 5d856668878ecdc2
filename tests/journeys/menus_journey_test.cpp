/*
 * Drives the menu scenes from the farm and checks what they show against what is stored. The first
 * test follows one purse through buying, equipping, feeding, grooming and selling, so each sum
 * depends on the steps before it. The second shows that a changed rider reaches storage when the
 * office is left, by either of two ways. The last loads each screen of a table directly, checks it
 * again after every listed tap, and goes home by that screen's own button.
 */
#include "engine/scene/scene.h"
#include "player_data/catalogue_horses.h"
#include "player_data/profile/profile_data.h"
#include "support/menu_player.h"
#include "support/ready_save.h"
#include "support/screen_audit.h"

namespace Kestrune::Testing {
namespace {

std::pair<int, int> SavedMoney() {
    return {Prefs::GetInt("coins"), Prefs::GetInt("gems")};
}

// Closes the message as well, so that it does not stand over the buttons the caller taps next.
void ExpectMessage(Player& player, std::string_view message) {
    player.WaitForText(message);
    player.Tap("btnMsgOk");
}

TEST(MenusJourney, BuysEquipsFeedsGroomsAndSells) {
    WriteSave({.coins = 1500, .gems = 5});
    MenuPlayer player;
    player.EnterFarm();
    player.OpenMainMenu();
    player.Go("GoBuy", "R7 Scene_Buy");
    EXPECT_EQ(player.TextOf("txtName"), "Single Jazz");
    // The list wraps round: back from Single Jazz, the first for sale, comes Uno, and two steps on
    // from Uno lead to Dark Star.
    player.Tap("PriorHorse");
    EXPECT_EQ(player.TextOf("txtName"), "Uno");
    player.Tap("BuyCurrentHorse");
    ExpectMessage(player, "You need more coins");
    for (int i = 0; i < 2; ++i) player.Tap("NextHorse");

    // She last ran as a rival, in borrowed tack. The second tap comes while the screen is leaving.
    const HorsePtr darkStar = DefaultHorses::instance().GetHorseById("3");
    darkStar->SettemsAI(Item(DefaultItems::LEGWRAP4_ID), Item(DefaultItems::EARPLUG4_ID),
                        Item(DefaultItems::SADDLE7_ID));
    for (int i = 0; i < 2; ++i) player.Tap("BuyCurrentHorse");
    EXPECT_FALSE(darkStar->wornLeg || darkStar->wornEarPlug || darkStar->wornSaddle);
    player.WaitForFarm();
    // 1500 less 680 for Dark Star, taken once although the button was tapped twice.
    EXPECT_EQ(SavedMoney(), std::pair(820, 5));

    player.OpenStable();
    player.Go("GoHorses", "R7 Scene_Horses");
    player.Tap("NextHorse");
    EXPECT_EQ(player.TextOf("txtHorseName"), "Dark Star");
    EXPECT_EQ(player.TextOf("txtCondition"), "78 %");
    player.Tap("btnShowItems");
    player.Tap("GoPopSadleOut");
    player.Tap("GoPopSaleOut_4");
    player.Tap("ShopItem");
    EXPECT_EQ(SavedMoney(), std::pair(720, 5));
    EXPECT_EQ(player.TextOf("playerCoins_txt"), "720");
    EXPECT_EQ(player.TextOf("txtCondition"), "82 %");
    player.Tap("UnEquipSaddle");
    EXPECT_FALSE(Prefs::HasKey("h3_saddle"));
    // The saddle is owned by now, so choosing it again puts it back on.
    player.Tap("GoPopSaleOut_4");
    EXPECT_EQ(Prefs::GetString("h3_saddle"), "4");
    player.Tap("GoPopLegsOut");
    player.Wait(1.1);
    EXPECT_FALSE(player.Sees("ShopItem"));
    player.Tap("GoPopSaleOut_1");
    player.Tap("ShopItem");
    EXPECT_TRUE(Scene::Find("Horse_Dark Star/CoverLegs")->activeSelf());

    player.Tap("GoFeed");
    player.Go("FeedHorse_3", "R7 Scene_Feed");
    EXPECT_EQ(SavedMoney(), std::pair(480, 2));
    player.Go("GoHorses", "R7 Scene_Horses");
    player.WaitForText("89 %");
    player.Tap("GoFeed");
    // Two gems are left and this ration needs three, so the refusal is about gems although the
    // horse has eaten today. The next ration can be paid for and meets the daily limit instead:
    // cost is looked at first.
    player.Tap("FeedHorse_3");
    ExpectMessage(player, "You need more gems");
    player.Tap("FeedHorse_2");
    ExpectMessage(player, "fed already today");

    EXPECT_EQ(player.TextOf("txtMorale"), "80 %");
    player.Go("GroomingHorse", "R7 Scene_Groom");
    player.WaitFor("GoHorses");
    EXPECT_TRUE(Scene::Find("GirlFarm"));
    player.Go("GoHorses", "R7 Scene_Horses");
    player.WaitForText("82 %");
    player.Tap("GroomingHorse");
    ExpectMessage(player, "groomed already today");
    EXPECT_EQ(SavedMoney(), std::pair(480, 2));

    player.Tap("Sell_Click");
    EXPECT_EQ(player.TextOf("textConfirm"), "Are you sure you want to sell it? Coins: $340");
    player.Go("ConfirmSell_Click", "R7 Scene_Menu");
    // The 480 coins and the 340 of the sale; the stable is then down to one horse, which cannot be
    // sold.
    EXPECT_EQ(SavedMoney(), std::pair(820, 2));
    player.Go("GoStable", "R7 Scene_Stable");
    player.Go("GoHorses", "R7 Scene_Horses");
    player.Tap("Sell_Click");
    player.Tap("ConfirmSell_Click");
    ExpectMessage(player, "You need to keep at least one horse.");
    EXPECT_EQ(Prefs::GetInt("horsesnum"), 1);
}

TEST(MenusJourney, TheOfficeKeepsAChangedRiderWhicheverWayItIsLeft) {
    WriteSave({.horses = 2, .more = {{"helds", 4}, {"hwins", 3}}});
    MenuPlayer player;
    player.EnterFarm();
    player.OpenOffice();
    EXPECT_EQ(player.TextOf("txtCoins"), "$ 600");
    // Two horses, three wins and four events held, joined into one string in that order.
    EXPECT_EQ(player.TextOf("txtHorsesNum") + player.TextOf("txtWins") + player.TextOf("txtHeld"), "234");
    player.Tap("SetJokeyGender_1");
    EXPECT_TRUE(Scene::Find("Rider/RiderMk8/helmet")->activeInHierarchy());
    // The helmet shows at once, but storage still says 2 until the office is left, and then 1.
    EXPECT_EQ(Prefs::GetInt("gender"), 2);
    player.Go("ToMainMenu/GoMenu", "R7 Scene_Menu");
    EXPECT_EQ(Prefs::GetInt("gender"), 1);
    EXPECT_EQ(player.TextOf("txtuser"), "Guest");
    EXPECT_EQ(Prefs::GetInt("q4askforrate"), 1);

    player.Go("GoProfile", "R7 Scene_Profile");
    player.Tap("SetJokeyColor_3");
    player.Go("btnOptions", "R7 Scene_Options");
    EXPECT_EQ(Prefs::GetInt("color"), 3);
}

struct MenuScreen {
    const char* scene;
    std::vector<const char*> taps;  ///< Each shows something more.
    const char* wayHome = "ToFarm/GoMenu";
};

// The taps of a row are done in order on the same screen, so each finds what the earlier ones
// opened: CancelSell_Click needs the question that Sell_Click has put up.
const MenuScreen kScreens[] = {
    {"R7 Scene_Profile", {}, "CloseProfile"},
    {"R7 Scene_Menu", {"GoPopOpen1", "GoPopOpen2"}},
    {"R7 Scene_Stable", {}, "GoMenu"},
    {"R7 Scene_Buy", {"PriorHorse"}, "BackToMenu"},
    {"R7 Scene_Breed", {"PriorStallion"}, "Back"},
    {"R7 Scene_Horses",
     {"GoPopSadleOut", "GoPopEarsOut", "GoPopLegsOut", "GoPopSaleOut_2", "GoFeed", "Sell_Click", "CancelSell_Click"},
     "Canvas/GoMenu"},
    {"R7 Scene_Feed", {}},
    {"R7 Scene_Groom", {}},
    {"R7 Scene_Market", {"GoPopSecond", "GoPopFirst"}},
    {"Scene_SelChar N", {"GoPopOpen1", "GoPopClose1"}},
    {"R7 Scene_AR01", {"GoPopStp2Out", "GoPopStp3Out"}},
    {"R7 Scene_ARPlay", {"NextHorse"}},
};

class MenuScreens : public testing::TestWithParam<int> {};

TEST_P(MenuScreens, AreTidyInBigLettersAndLeadBackToTheFarm) {
    WriteSave({.coins = 123456,
               .gems = 1234,
               .horseIds = {90, 3},
               .more = {{"q4lastidioma", GetParam()},
                        {"op_fontconfig", 3},
                        {"horseitems_0", "1,2,16"},
                        {"h90_saddle", "16"},
                        {"h90_ear", "2"},
                        {"h90_leg", "1"}}});
    MenuPlayer player({.fps = 20});
    player.EnterFarm();
    for (const MenuScreen& screen : kScreens) {
        // Loads the screen without walking there, so the round before may end on the load bar and
        // need not wait for the farm.
        Scene::Load(screen.scene);
        player.Wait(1.3);
        ExpectTidyScreen();
        for (const char* button : screen.taps) {
            player.Tap(button);
            player.Wait(1.1);
            ExpectTidyScreen(button);
        }
        player.Go(screen.wayHome, "R7 Scene_LoadBar");
    }
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, MenuScreens, testing::Values(1, 2));

}  // namespace
}  // namespace Kestrune::Testing
