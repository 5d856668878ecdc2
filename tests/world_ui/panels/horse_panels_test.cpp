/*
 * Plays the buying and stables panels on the farm with horses that are prepared in code. Both
 * tests alter the shared horse or profile objects after entering the farm and then check what the
 * panels make of them, through the screen and through the same objects.
 */
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "player_data/horse/default_horses.h"
#include "player_data/horse/default_items.h"
#include "player_data/profile/profile_data.h"
#include "support/farm_player.h"
#include "support/ready_save.h"
#include "support/screen_audit.h"

namespace Kestrune::Testing {
namespace {

TEST(BuyPanel, TheGroupsFormARingAndARivalIsSoldWithoutItsTack) {
    WriteSave({.coins = 99999, .gems = 99});
    FarmPlayer player;
    player.EnterFarm();
    const HorsePtr last = DefaultHorses::instance().horsesG1.back();
    const DefaultItems& items = DefaultItems::instance();
    // Gives the rival tack of its own, so that there is something to remove when it is sold.
    last->SettemsAI(items.GetItem(items.LEGWRAP4_ID), items.GetItem(items.EARPLUG4_ID),
                    items.GetItem(items.SADDLE7_ID));

    player.Tap("option_buy");
    // One step back from the first horse leads to the last of the first group, and one step
    // forward returns to the first. This shows that the ring closes in both directions.
    player.Tap("PriorHorse");
    player.Tap("NextHorse");
    EXPECT_EQ(player.TextOf("txtName"), "Single Jazz");
    player.Tap("PriorHorse");
    player.Tap("BuyCurrentHorse");
    player.Answer(fmt::format("Buy {} for {} coins and {} gems?", last->name, last->coinsPrice, last->gemsPrice), true);

    // These are shared pointers, so equality means that the profile received this very horse and
    // not a copy. What is checked on it below therefore holds for the bought one.
    ASSERT_EQ(ProfileData::instance().GetHorse(last->id), last);
    EXPECT_EQ(ProfileData::instance().gems, 99 - last->gemsPrice);
    // Worn pieces are looked at after the attributes have been worked out anew, so tack that was
    // still attached could show itself.
    last->CalculeAttrs(Time::Now());
    EXPECT_FALSE(last->wornSaddle || last->wornLeg || last->wornEarPlug);
}

TEST(StablesPanel, AFoalStandsInForItsHorseUntilItHasGrown) {
    WriteSave();
    FarmPlayer player;
    player.EnterFarm();
    // A copy, so that the changes below do not touch the default horse.
    const auto foal = std::make_shared<Horse>(*DefaultHorses::instance().horsesG2[2]);
    foal->id = "1000";
    foal->idMare = "3";
    // Five minutes into its growth, which the progress bar below shows as roughly a quarter.
    foal->breedDate = Time::Now().AddMinutes(-5);
    ProfileData::instance().AddHorse(foal);

    // Waits for the tip to appear before dismissing it. Dismissed too early, it could still come
    // up over the panel.
    player.WaitFor("btnCloseTip");
    player.DismissTips();
    player.Tap("option_stables");
    player.Tap("btnNext");
    // Both actions must be refused with the same message while the horse is a foal.
    for (const char* button : {"btnEquip", "stableActions_0"}) {
        player.Tap(button);
        player.Acknowledge("This applies only to adult horses.");
    }
    EXPECT_TRUE(Scene::Find("Calf"));
    EXPECT_NEAR(Scene::Find("barCalfProgress")->Get<Image>()->fillAmount, 0.27, 0.03);
    player.Wait(1);
    ExpectTidyScreen("foal");
    player.Picture("stables_foal");

    // Carries the clock past the end of the growth with the panel left open, so the change has to
    // happen without choosing the horse again.
    player.Skip(0.25);
    player.Wait(1.1);
    EXPECT_FALSE(Scene::Find("Calf"));
    EXPECT_FALSE(Scene::Find("barCalfProgress"));
    player.Tap("btnEquip");
    EXPECT_EQ(player.TextOf("textHorse"), foal->name);
}

}  // namespace
}  // namespace Kestrune::Testing
