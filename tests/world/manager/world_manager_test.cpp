/*
 * Moves between the farm's menu, foot and riding states as a player would, and checks when
 * WorldManager refuses a switch and what survives many of them. A test that needs a particular
 * save writes it before constructing FarmPlayer; the first test writes none and so has no horse.
 * The closing tests call WorldUtil's date and target comparisons directly.
 */
#include "world/manager/world_manager.h"

#include <set>

#include "engine/scene/scene.h"
#include "player_data/profile/profile_data.h"
#include "scenes/farm/farm_layout.h"
#include "support/farm_player.h"
#include "support/ready_save.h"
#include "world/horse/world_horse_control.h"
#include "world/manager/world_util.h"
#include "world/rider/strollers.h"

namespace Kestrune::Testing {
namespace {

TEST(WorldManager, RefusesToLeaveTheMenuWithoutAHorse) {
    FarmPlayer player;
    player.EnterFarm();
    for (const char* button :
         {"btnGoLive", "btnRideHorse", "btnEvents", "option_train", "option_equip", "option_pets"}) {
        player.DismissTips();
        player.Tap(button);
        player.WaitForText("You neeed to buy a horse first.");
        player.Tap("btnOk");
        // Leaves time for a second copy of the message to appear, which the next line rules out.
        player.Wait(2);
        EXPECT_FALSE(player.CanTap("btnOk")) << button << " says it twice";
        EXPECT_EQ(player.state(), EWorldState::menu) << button;
        EXPECT_TRUE(WorldManager::instance->horseControl->object().activeSelf()) << button;
    }
}

TEST(WorldManager, RefusesToRideWithoutASaddleOrAHorseNearby) {
    // The save does contain a horse, so the refusal is about the saddle and not about having no
    // horse.
    WriteSave({.saddled = false});
    FarmPlayer player;
    player.EnterFarm();
    player.Tap("btnRideHorse");
    player.WaitForText("Please, equip the horse with a saddle for riding.");
    player.Tap("btnOk");
    EXPECT_EQ(player.state(), EWorldState::menu);

    player.GoOnFoot();
    player.self().SetPosition(FarmLayout::Get().terrain.At({290, -20}));
    struct : Tracked {
        int switches = 0;
    } heard;
    // Added only after the player is on foot, so earlier switches aren't counted and any switch
    // caused by "f" shows up.
    WorldManager::onWorldStateChange.Add(&heard, [&](EWorldState) { ++heard.switches; });
    player.Press("f");
    EXPECT_EQ(heard.switches, 0);
    player.Press("r");
    EXPECT_EQ(player.state(), EWorldState::menu);
    EXPECT_TRUE(player.Sees("btnGoLive"));
    EXPECT_FALSE(player.Sees("joystick"));
}

TEST(WorldManager, HorsesWanderOrStandAndNoneIsLostOverManySwitches) {
    WriteSave({.horses = 20});
    FarmPlayer player;
    player.EnterFarm();
    player.GoOnFoot();
    const HorseControls& horses = WorldManager::instance->horsesControlAiList();
    const auto strollers = Scene::FindAll<Stroller>();
    std::map<const Component*, Vec3> placed;
    for (const Component* each : horses) placed[each] = each->object().position();
    for (const Component* each : strollers) placed[each] = each->object().position();

    // A set remembers whoever was once more than 3 away, even if they are back at their start when
    // the time is up.
    std::set<const Component*> moved;
    for (int second = 0; second < 90; ++second) {
        player.Wait(1);
        for (const auto& [each, start] : placed) {
            const Vec3 now = each->object().position();
            // Checked every second for horses and strollers alike, so one that sinks or floats is
            // caught on the way and not just at the end.
            ASSERT_NEAR(now.y, FarmLayout::Get().terrain.HeightAt(OnMap(now)), 0.6) << each->object().path();
            if (Distance(now, start) > 3) moved.insert(each);
        }
    }
    const auto count = [&](const auto& all) {
        return std::ranges::count_if(all, [&](const Component* each) { return moved.contains(each); });
    };
    // Horses at standing spots stay put and all the others wander, so the count is exact; for
    // strollers only a minimum is required.
    EXPECT_EQ(count(horses), 20 - std::ssize(FarmLayout::Get().standingSpots));
    EXPECT_GE(count(strollers), 3);

    player.GoToMenu();
    // The short wait puts the next key press soon after the switch to the menu.
    player.Wait(0.1);
    // Inactive controls are included, so a horse that is merely hidden doesn't count as lost.
    const std::size_t controls = Scene::FindAll<WorldHorseControl>(Inactive::include).size();
    player.Press("f", 3);
    // The press may or may not have led back to riding, so the menu is entered again only if
    // needed.
    if (player.state() == EWorldState::world) player.GoToMenu();
    EXPECT_EQ(horses.size(), 20u);
    EXPECT_EQ(Scene::FindAll<WorldHorseControl>(Inactive::include).size(), controls);
    EXPECT_EQ(Scene::FindAll<WorldHorseControl>().size(), 1u) << "only the preview horse is in view";
}

TEST(WorldUtil, CountsCalendarDays) {
    // Only the dates count: two minutes across midnight make a day, nearly 24 hours within one
    // date make none, and a day and a half backwards makes -2.
    EXPECT_EQ(WorldUtil::DaysBetween({2026, 2, 28, 23, 59}, {2026, 3, 1, 0, 1}), 1);
    EXPECT_EQ(WorldUtil::DaysBetween({2026, 3, 1, 0, 1}, {2026, 3, 1, 23, 59}), 0);
    EXPECT_EQ(WorldUtil::DaysBetween({2026, 3, 3}, {2026, 3, 1, 12}), -2);
}

TEST(WorldUtil, PrefersWhatIsAheadAndAmongLikeOnesTheNearer) {
    // Each pair is a distance and a dot product. Dots 0.1 apart count as alike, so the nearer
    // wins, 4 against 5. At 0.2 apart the larger dot wins, even at distance 9 against 1.
    EXPECT_TRUE(WorldUtil::IsBetterDotAndDist({4, 0.7f}, {5, 0.8f}));
    EXPECT_FALSE(WorldUtil::IsBetterDotAndDist({6, 0.9f}, {5, 0.8f}));
    EXPECT_FALSE(WorldUtil::IsBetterDotAndDist({1, 0.6f}, {5, 0.8f}));
    EXPECT_TRUE(WorldUtil::IsBetterDotAndDist({9, 0.9f}, {1, 0.7f}));
}

}  // namespace
}  // namespace Kestrune::Testing
