/*
 * Builds two scenarios on the farm with a full stable, one that holds a turning key in the yard
 * and one that gallops along a riding route. The gallop's begin sets the horse on the route, and
 * its steer then holds or releases the turning keys before each frame.
 */
#include "engine/input/input.h"
#include "player_data/profile/profile_data.h"
#include "scenarios.h"
#include "scenes/farm/farm_layout.h"
#include "world/horse/world_horse_control.h"
#include "world/manager/world_manager.h"

namespace Kestrune::Bench {
namespace {

using Testing::Player;

Scenario OnFarm(std::string name) {
    return {.name = std::move(name), .scene = "Scena111", .save = {.horses = ProfileData::MAX_HORSES}};
}

Object& RiddenHorse() {
    return WorldManager::instance->horseHumanControl()->object();
}

// Feeds a key only when its state has to change, so it can be called before every frame.
void Hold(const char* key, bool down) {
    if (Input::GetKey(key) != down) Input::FeedKey(key, down);
}

}  // namespace

Scenario FarmYard() {
    Scenario scenario = OnFarm("farm_yard");
    scenario.begin = [](Player& player) {
        player.Tap("btnGoLive");
        player.Wait(1);
        player.Key("left", true);
    };
    return scenario;
}

Scenario FarmGallop() {
    constexpr float kCornerReach = 45, kOnCourse = 5;
    // Both closures keep this reference after the function returns, so the layout must outlive the
    // scenario.
    const std::vector<Vec3>& route = FarmLayout::Get().ridingRoutes.front();
    Scenario scenario = OnFarm("farm_gallop");
    scenario.begin = [&route](Player& player) {
        player.Tap("btnRideHorse");
        RiddenHorse().SetPosition(route[0]).SetRotation(LookRotation(Flat(route[1] - route[0])));
        player.Wait(1);
        player.Key("up", true);
    };
    // The horse starts on point 0 facing point 1, so point 1 is the first target; mutable keeps
    // the target from call to call.
    scenario.steer = [&route, next = std::size_t{1}](Player&) mutable {
        const Vec3 way = Flat(route[next] - RiddenHorse().position());
        // After the last point the target wraps to point 0. This frame still steers by the old
        // point.
        if (Length(way) < kCornerReach) next = (next + 1) % route.size();
        const float bearing = SignedAngle(RiddenHorse().forward(), way, kUp);
        // A bearing of -12 holds left, 12 holds right, and 3 releases both, which keeps the horse
        // from swinging about its course.
        Hold("left", bearing < -kOnCourse);
        Hold("right", bearing > kOnCourse);
    };
    return scenario;
}

}  // namespace Kestrune::Bench
