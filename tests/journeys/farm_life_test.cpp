/*
 * Plays whole days on the farm through the screen, by taps, drags and labels, and compares them
 * with what Prefs and the live objects hold. One test starts without a horse and carries its
 * stored state into a second process. Another starts with a full stable and runs three helpers in
 * a fixed order, because each counts on the coins the one before leaves. The last test opens the
 * panels in two languages and checks that they stay tidy.
 */
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "player_data/profile/profile_data.h"
#include "scenes/farm/farm_layout.h"
#include "support/farm_player.h"
#include "support/ready_save.h"
#include "support/screen_audit.h"
#include "world/pets/world_my_pet.h"
#include "world/pets/world_my_pet_manager.h"

namespace Kestrune::Testing {
namespace {

class Owner : public FarmPlayer {
public:
    using FarmPlayer::FarmPlayer;

    void Open(const std::string& option) {
        DismissTips();
        Tap("option_" + option);
        Wait(1.1);
    }

    void Check(const std::string& screen) {
        ExpectTidyScreen(screen);
        Picture(screen);
    }

    /// Does something that must be refused with `message`, and change nothing that is stored.
    void Refused(std::string_view button, std::string_view message) {
        // Both snapshots are copies, so a coin taken or a key added by the refused tap shows as a
        // difference. The second is taken after the dialog is closed, so changes made on closing
        // count too.
        const auto before = Stored();
        Tap(button);
        Acknowledge(message);
        EXPECT_EQ(Stored(), before) << message;
    }

    /// From the arrival at a care point, or its picker's confirmation, until the rider is on foot again.
    void WatchCare(const std::string& screen, std::string_view closingMessage) {
        // The cancel button marks the stages: it must work three seconds in and be gone once "Well
        // done!" appears. The closing message then comes with the state back at rider.
        Wait(3);
        EXPECT_TRUE(CanTap("btnCancel")) << screen;
        Check(screen);
        WaitForText("Well done!");
        EXPECT_FALSE(Sees("btnCancel"));
        WaitForText(closingMessage);
        EXPECT_EQ(state(), EWorldState::rider);
    }

    void Feed(const std::string& ration) {
        // Unlike grooming and washing, feeding stops at a picker once the horse has been led: a
        // ration is tapped and confirmed before the care that WatchCare follows begins.
        AskHorse("Twilight", "feed");
        Wait(1.5);
        Check("leading");
        LeadToAction();
        Tap(ration);
        Check("feed_picker");
        Tap("btnConfirm");
        WatchCare("feeding", "Well fed!");
    }

private:
    static std::map<std::string, Prefs::Value, std::less<>> Stored() {
        // The entries are copied into a local value, so erasing from it leaves the store alone.
        // Keys that begin with wtip_ are dropped, so one written during a refused action does not
        // count as a change.
        auto entries = Prefs::all();
        std::erase_if(entries, [](const auto& entry) { return entry.first.starts_with("wtip_"); });
        return entries;
    }
};

TEST(FarmLife, FirstDaysWithAFirstHorse) {
    InOwnProcess([] {
        Owner player({.fps = 30});
        player.usesStick = true;
        player.EnterFarm();
        player.WaitForText("tap Buy Horse and choose your first.");
        player.Wait(5);
        player.Check("first_tip");

        player.Tap("option_buy");
        player.Wait(1.1);
        EXPECT_FALSE(player.CanTap("btnCloseTip")) << "the tip steps aside";
        EXPECT_EQ(player.TextOf("txtName"), "Twilight");
        player.Check("buy");
        player.Tap("BuyCurrentHorse");
        // Saying no must leave the 600 coins alone; saying yes takes 500 and leaves the 100 that
        // are read from storage.
        player.Answer("Buy Twilight for 500 coins?", false);
        EXPECT_EQ(ProfileData::instance().coins, 600);
        player.Tap("BuyCurrentHorse");
        player.Answer("Buy Twilight for 500 coins?", true);
        EXPECT_EQ(Prefs::GetInt("coins"), 100);
        player.WaitForText("Tap Equip, then double-tap the saddle.");
        player.Open("buy");
        EXPECT_EQ(player.TextOf("txtName"), "Single Jazz");
        player.Refused("BuyCurrentHorse", "You need more coins");
        player.Tap("BackToMenu");

        // It owns a saddle but does not wear it, and the refusal links to the panel that mends that.
        player.GoOnFoot();
        player.AskHorse("Twilight", "ride");
        player.WaitForText("Please, equip the horse with a saddle for riding.");
        player.Tap("btnLink");
        player.DoubleTap("imgsInventory_0");
        EXPECT_EQ(player.TextOf("textSaddleWorn"), "Basic Saddle");
        player.Tap("btnReturn");
        player.GoRiding();
        player.Travel(FarmLayout::Get().terrain.At({0, -68}), 12);
        player.Halt();
        player.Tap("btnDismount");

        player.Feed("rectFood2");
        EXPECT_EQ(Prefs::GetInt("coins"), 80);
        EXPECT_EQ(player.TextOf("text_coins"), "$80");
        player.AskHorse("Twilight", "groom");
        player.LeadToAction();
        player.WatchCare("grooming", "What a shine!");
        player.AskHorse("Twilight", "wash");
        player.LeadToAction();
        player.WatchCare("washing", "Squeaky clean!");
        // Kept for the second day: the refusals below must leave storage as it is, so a higher
        // figure later has to come after them.
        const int xp = Prefs::GetInt("wl_xp");
        EXPECT_GT(xp, 0);

        player.GoToMenu();
        player.Open("stables");
        // Actions 0, 1 and 2 are the feeding, grooming and washing just finished, so each is
        // turned down until the next day.
        player.Refused("stableActions_0", "The horse has been fed already today.");
        player.Refused("stableActions_1", "The horse has been groomed already today.");
        player.Refused("stableActions_2", "The horse has been cleaned already today.");
        player.Refused("btnSell", "You need to keep at least one horse.");
        player.Tap("btnReturn");
        player.Skip(24);
        player.GoOnFoot();
        player.Feed("rectFood1");
        EXPECT_GT(Prefs::GetInt("wl_xp"), xp);

        player.GoToMenu();
        player.Open("profile");
        player.Tap("btnGender");
        player.Tap("btnHat");
        player.Tap("btnHat");
        player.Check("look");
        player.Tap("btnCompetitionTab");
        player.Tap("btnClothesCompetition");
        player.Wait(0.5);
        player.Check("look_competition");
        player.Tap("btnReturn");
    });

    InOwnProcess([] {
        DriverOptions options;
        // The second process starts a day later than the default clock. That is the day the first
        // one reached with Skip and fed the horse on, so another feeding must still be refused.
        options.game.now = options.game.now.AddDays(1);
        Owner player(options);
        player.EnterFarm();
        EXPECT_EQ(player.TextOf("text_coins"), "$80");
        player.Open("stables");
        EXPECT_EQ(player.TextOf("txtHorseName"), "Twilight");
        player.Refused("stableActions_0", "The horse has been fed already today.");
        player.Tap("btnEquip");
        EXPECT_EQ(player.TextOf("textSaddleWorn"), "Basic Saddle");
        player.Tap("btnReturn");
        player.Tap("btnReturn");
        player.Open("profile");
        EXPECT_EQ(player.TextOf("btnGender/TextSel"), "2/2");
        EXPECT_EQ(player.TextOf("btnHat/TextSel"), "3/4");
        EXPECT_EQ(Prefs::GetInt("customClothes"), 1);
    });
}

// Starts from a screen that has btnShop, and confirming must lead back to one, since the next call
// taps it again. The purchase is not checked here, so the caller compares coins, gems and items.
void BuyItem(Owner& player, const std::string& tab, int slot) {
    player.Tap("btnShop");
    player.Tap(tab);
    player.Tap(fmt::format("imgsItemsForSale_{}", slot));
    player.Check("tack_shop");
    player.Tap("btnConfirmItemBuy");
}

void ShopForTack(Owner& player) {
    player.Open("equip");
    BuyItem(player, "imgTabEarPlug", 0);
    BuyItem(player, "imgTabLegWarp", 3);
    BuyItem(player, "imgTabSaddle", 7);
    EXPECT_EQ(Prefs::GetInt("coins"), 4000 - 200 - 600 - 2000);
    EXPECT_EQ(Prefs::GetInt("gems"), 1);
    // The list keeps the order of buying after the 6 that was there before: 2 is the ear net, 9
    // the leg guard, 16 the saddle. The inventory slots follow it, so imgsInventory_3 below is the
    // 16.
    EXPECT_EQ(Prefs::GetString("horseitems_0"), "6,2,9,16");

    // One by a double tap, one dropped on the wrong slot, and one on the horse, which follows the finger there.
    player.DoubleTap("imgsInventory_3");
    // Dropped on the saddle's place, the ear net still goes to the ears: an item finds the slot of
    // its own kind.
    player.Drag(player.CentreOf(player.WaitFor("imgsInventory_1")), player.CentreOf(player.WaitFor("imgWornSaddle")));
    const Vec2 start = player.CentreOf(player.WaitFor("imgsInventory_2")), onHorse{330, 380};
    player.Touch(0, TouchPhase::began, start);
    // The last step has a share of 1, which puts the finger exactly on onHorse, so the dragged
    // picture can be expected within one unit of it.
    for (float share : {0.3f, 0.6f, 1.f}) player.Touch(0, TouchPhase::moved, Lerp(start, onHorse, share));
    EXPECT_LT(Length(player.CentreOf(*player.Widget("imgsInventory_2")) - onHorse), 1);
    player.Picture("dragging");
    player.Touch(0, TouchPhase::ended, onHorse);
    EXPECT_EQ(player.TextOf("textSaddleWorn"), "King's saddle");
    EXPECT_EQ(player.TextOf("textEarWorn"), "Basic Ear Net");
    EXPECT_EQ(player.TextOf("textLegsWorn"), "Master Protector");
    for (const char* sum : {"+14", "+2", "+12"}) EXPECT_TRUE(player.SeesText(sum)) << sum;
    player.Check("equip");

    player.Drag(player.CentreOf(player.WaitFor("imgWornbEarPlug")), player.CentreOf(player.WaitFor("imgsInventory_9")));
    EXPECT_FALSE(Prefs::HasKey("h1_ear"));

    player.Tap("btnShop");
    player.Tap("imgsItemsForSale_7");
    // The 1200 coins left would not pay for the 2000 saddle either, so this message shows that
    // ownership is looked at before money.
    player.Refused("btnConfirmItemBuy", "Twilight already has this item.");
    player.Tap("btnNextHorse");
    EXPECT_EQ(player.TextOf("textSelectedItem"), "");
    player.Tap("imgsItemsForSale_7");
    player.Refused("btnConfirmItemBuy", "You need more coins");
    player.Tap("imgTabLegWarp");
    player.Tap("imgsItemsForSale_2");
    EXPECT_EQ(player.TextOf("textSelectedItemPrice"), "$400 + Gems: 2");
    // The 1200 coins cover the 400, but one gem is left and two are asked.
    player.Refused("btnConfirmItemBuy", "You need more gems");
    player.Tap("btnReturn");
}

void PageThroughTheStallsAndSell(Owner& player) {
    player.Open("buy");
    player.Refused("BuyCurrentHorse", "The Horses limit has been reached.");
    player.Tap("BackToMenu");

    // A copy of the list as it stands before the sale, indexed like the stalls. Index 0 has no way
    // back and index 19, shown as "20/20", no way on.
    const std::vector<HorsePtr> horses = ProfileData::instance().horses;
    const auto expectShown = [&](int index) {
        EXPECT_EQ(player.TextOf("txtHorseName"), horses[index]->name);
        EXPECT_EQ(player.TextOf("textCountHorses"), fmt::format("{}/20", index + 1));
        EXPECT_EQ(player.CanTap("btnPrior"), index > 0);
        EXPECT_EQ(player.CanTap("btnNext"), index < 19);
    };
    player.Open("stables");
    player.Check("stables");
    for (int index = 1; index < 20; ++index) {
        player.Tap("btnNext");
        expectShown(index);
    }
    for (int index = 18; index >= 1; --index) {
        player.Tap("btnPrior");
        expectShown(index);
    }
    player.Tap("btnReturn");

    player.GoOnFoot();
    player.EnterPlace("events");
    player.Wait(0.5);
    player.Tap("horsePanels_1");
    player.Check("horse_picker");
    player.PickHorse(horses.back()->name);
    EXPECT_EQ(player.TextOf("horseRideName"), horses.back()->name);
    player.Tap("btnMenu");
    player.GoToMenu();

    player.Open("stables");
    player.Tap("btnNext");
    player.Tap("btnSell");
    player.Answer("Are you sure you want to sell Single Jazz ? Coins: $245", true);
    EXPECT_EQ(player.TextOf("textCountHorses"), "1/19");
    EXPECT_EQ(Prefs::GetInt("horsesnum"), 19);
    EXPECT_EQ(Prefs::GetInt("coins"), 1200 + 245);
    player.Tap("btnReturn");
}

// Counts on the 1445 coins left by the sale: 300 for Biscuit and 600 for Scout leave 545, too few
// for the third pet. With no pet yet the menu option goes straight to the store's scene; later it
// opens a panel, whose btnPetStore leads there.
void KeepPets(Owner& player) {
    player.Open("pets");
    player.WaitForScene("R7 Scene_Pet");
    player.Check("pet_store");
    player.Tap("btnBuy");
    player.Answer("Buy Biscuit for 300 coins ?", true);
    player.WaitForFarm();
    player.Open("pets");
    player.Tap("btnPetStore");
    player.Tap("btnBuy");
    player.Answer("Buy Scout for 600 coins ?", true);
    player.WaitForFarm();
    player.Open("pets");
    player.Tap("btnPetStore");
    player.Refused("btnBuy", "You need more coins");
    player.Tap("btnQuit");
    player.WaitForFarm();

    // Scout came after the first pet had been out, and has a happiness all the same.
    player.Open("pets");
    player.Tap("btnNext");
    EXPECT_EQ(player.TextOf("textName"), "Scout");
    player.Wait(1);
    player.Check("pets");
    const WorldMyPetManager& pets = *Scene::FindFirst<WorldMyPetManager>();
    const Ref scout = *pets.selectedPet();
    WorldMypetHappy* mood = pets.GetHappy(*scout);
    ASSERT_TRUE(mood);
    for (const std::string action : {"Cuddling", "Feeding"}) {
        // Happiness is pushed down by 100 before each action, so the 20 to 40 found afterwards
        // must come from that action and not from the one before.
        mood->AddHappy(-100);
        player.Tap("btn" + action);
        player.Wait(3);
        player.Check("pet" + action);
        player.Wait(21);
        // 24 seconds after the tap the pet is still busy, and the walking button comes back after
        // that.
        EXPECT_FALSE(player.Sees("btnWalking"));
        player.WaitFor("btnWalking");
        EXPECT_THAT(mood->happy, testing::AllOf(testing::Ge(20), testing::Lt(41))) << action;
    }

    player.Tap("btnWalking");
    player.Travel(FarmLayout::Get().terrain.At({0, -95}));
    player.Wait(3);
    // The pet that is walked keeps up with the player, while the other must not stir from its own
    // place, petSpots[1].
    EXPECT_LT(Distance(scout->object().position(), player.self().position()), 70);
    EXPECT_LT(Distance(pets.myPets()[0]->object().position(), FarmLayout::Get().petSpots[1].position), 1);
}

TEST(FarmLife, AFullStableWithTackAndPets) {
    // The order of the helpers matters: 4000 coins become 1200 in the shop, 1445 after the sale
    // and 545 after two pets.
    WriteSave({.coins = 4000, .gems = 6, .horses = 20});
    Owner player({.fps = 30});
    player.EnterFarm();
    player.WaitFor("btnCloseTip");
    ShopForTack(player);
    PageThroughTheStallsAndSell(player);
    KeepPets(player);
}

/// By the stored number of the language.
class FarmPanels : public testing::TestWithParam<int> {};

TEST_P(FarmPanels, FitWithBigText) {
    // The worn ids 16, 9 and 2 are also listed in horseitems_0. The pet entry makes the pets
    // option open its panel instead of the store's scene, so btnReturn can close it.
    WriteSave({.coins = 99999,
               .gems = 999,
               .horses = 4,
               .gender = 1,
               .more = {{"q4lastidioma", GetParam()},
                        {"op_fontconfig", 3},
                        {"mypet_3", 1},
                        {"horseitems_0", "6,9,2,16"},
                        {"h1_saddle", "16"},
                        {"h1_leg", "9"},
                        {"h1_ear", "2"}}});
    Owner player({.fps = 30});
    player.EnterFarm();
    player.WaitFor("btnCloseTip");
    player.Wait(3);
    player.Check("big_tip");
    for (const std::string option : {"buy", "stables", "equip", "profile", "pets"}) {
        player.Open(option);
        player.Check("big_" + option);
        if (option == "equip") {
            player.Tap("btnShop");
            player.Tap("imgsItemsForSale_7");
            player.Check("big_shop");
        }
        player.Tap(option == "buy" ? "BackToMenu" : "btnReturn");
    }
    player.Open("stables");
    player.Tap("stableActions_0");
    player.Tap("btnSkipToAction");
    player.Tap("rectFood3");
    player.Check("big_feed");
    player.Tap("btnCancel");
    player.EnterPlace("events");
    player.Wait(0.5);
    player.Check("big_picker");
}

INSTANTIATE_TEST_SUITE_P(, FarmPanels, testing::Values(1, 2));

}  // namespace
}  // namespace Kestrune::Testing
