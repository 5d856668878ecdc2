/*
 * Checks movement on the farm outside the menu: the rider's change from walking to running, and
 * the strolls of a leader and the dog that follows it. Both tests let simulated time pass and
 * compare speeds or positions before and after, taking their limits from the fields of the objects
 * under test.
 */
#include "engine/scene/scene.h"
#include "support/farm_player.h"
#include "support/ready_save.h"
#include "world/manager/world_manager.h"
#include "world/rider/strollers.h"
#include "world/rider/world_rider_control.h"

namespace Kestrune::Testing {
namespace {

TEST(RiderControl, WalksThenRunsAndBeginsAnewAfterAStop) {
    WriteSave();
    FarmPlayer player;
    player.EnterFarm();
    player.GoOnFoot();
    WorldRiderControl& rider = *WorldManager::instance->riderControl;
    // The first mode is run twice in a row: if the time spent walking were kept over a stop, the
    // second round would run too early. The third round repeats the check with the other way of
    // steering.
    for (bool byCamera : {false, false, true}) {
        rider.moveAlternativo = byCamera;
        player.Key("up", true);
        // Stops a tenth of a second short of the change, so walking speed is still the upper
        // limit.
        player.Wait(rider.timeToStartRun - 0.1);
        EXPECT_LE(rider.currentSpeed(), rider.walkSpeed) << byCamera;
        player.Wait(2);
        EXPECT_GT(rider.currentSpeed(), rider.walkSpeed + 1) << byCamera;
        player.Key("up", false);
        player.Wait(0.5);
        EXPECT_EQ(rider.currentSpeed(), 0) << byCamera;
    }
}

TEST(Strollers, WalkNearTheirPlacesOnlyOutsideTheMenuAndNearTheCamera) {
    WriteSave();
    FarmPlayer player;
    player.EnterFarm();
    const WLfollower& dog = *Scene::FindFirst<WLfollower>();
    WLnpc& leader = *dog.boss;
    // Taken before anybody has moved, as the centre from which the leader's range is measured
    // below.
    const Vec3 home = leader.object().position();
    // Notes both places, lets the time pass and tells for leader and dog whether each ended more
    // than 0.1 away. The threshold keeps tiny shifts from counting as a walk.
    const auto movesWithin = [&](int seconds) {
        const Vec3 from[] = {leader.object().position(), dog.object().position()};
        player.Wait(seconds);
        return std::pair(Length(Flat(leader.object().position() - from[0])) > 0.1f,
                         Length(Flat(dog.object().position() - from[1])) > 0.1f);
    };
    EXPECT_EQ(movesWithin(2), std::pair(false, false));

    player.GoOnFoot();
    EXPECT_EQ(movesWithin(40), std::pair(true, true));
    EXPECT_LE(Distance(leader.object().position(), home), leader.maxDistanceWalk + 1);

    // Only the leader's limit is lowered, yet the dog is expected to stand still as well, since it
    // follows its boss. The wait before measuring gives the leader time to take up the new limit.
    leader.distanceFromPlayerMove = 1;
    player.Wait(leader.timerange);
    EXPECT_EQ(movesWithin(15), std::pair(false, false));
}

}  // namespace
}  // namespace Kestrune::Testing
