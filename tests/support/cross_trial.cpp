/*
 * Rides one whole race and measures it. `RunCrossTrial` seeds the game, opens the scene and lets a
 * `CrossRider` ride, while a `Steward` samples all the horses from within the rider's end
 * condition. Extremes gather in the `CrossTrial` during the race; times, faults and the place are
 * read from the bracket and the horses afterwards.
 */
#include "support/cross_trial.h"

#include "competitions/cross_country/world_horse_cross.h"
#include "competitions/cross_country/world_horse_cross_mgr.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "player_data/profile/profile_data.h"
#include "scenes/cross_country/cross_course.h"

namespace Kestrune::Testing {
namespace {

constexpr float kUpToSpeedSeconds = 10;
constexpr float kWatchSeconds = 0.25f;

/// Keeps an eye on the field.
class Steward {
public:
    Steward(int course, CrossTrial& trial)
        : _course(Json::Load("data/cross_country.json")["courses"][course]), _trial(trial) {
        // Starts at infinity because it is lowered with `min`; the other extremes grow from 0.
        _trial.slowest = kInfinity;
    }

    void Watch() {
        const float passed = Time::time() - _lastLook;
        // Looks are at least a quarter of a second apart, and speeds are divided by the time that
        // really passed, not by the nominal step.
        if (passed < kWatchSeconds) return;
        _lastLook = Time::time();
        for (std::size_t slot = 0; slot < horses.size(); ++slot) {
            const Vec3 at = horses[slot]->object().position();
            // The ray starts 100 above the horse, so it also finds the ground when the horse has
            // sunk below it. No ground at all counts as infinitely far off.
            const auto ground = Physics::Raycast(at + kUp * 100.f, kDown, kInfinity, MaskOf(Layer::ground));
            _trial.offGround = std::max(_trial.offGround, ground ? std::abs(at.y - ground->point.y) : kInfinity);
            _trial.widest = std::max(_trial.widest, DistanceTo(_course.track, OnMap(at)));
            if (bracket->horses[slot]->ended) {
                _trial.runOut = std::max(_trial.runOut, Length(OnMap(at) - _course.finish().at));
            } else if (horses[slot]->phaseTime() > kUpToSpeedSeconds) {
                _trial.slowest = std::min(_trial.slowest, Distance(at, _lastSeen[slot]) / passed);
            }
            _lastSeen[slot] = at;
        }
    }

    // Found on construction, so a steward can be made only once the scene has its horses. The same
    // slot must mean the same horse here and in the bracket; slot 0 is the player's.
    const std::vector<WorldHorseCross*> horses = Scene::FindAll<WorldHorseCross>();
    const CrossEventBracketPtr bracket = WorldHorseCrossMgr::currentEvent->GetPlayerBracket();

private:
    CrossCourse _course;
    CrossTrial& _trial;
    std::array<Vec3, 4> _lastSeen;
    float _lastLook = 0;
};

}  // namespace

CrossTrial RunCrossTrial(Player& player, int course, RacingStyle style, std::uint64_t seed,
                         const std::string& horseId) {
    ProfileData::instance().coins = ProfileData::kStartingCoins;
    // Seeded before the event is set up and the scene loaded, so that their draws repeat with the
    // seed.
    Random::Seed(seed);
    CrossRider::EnterEvent(horseId);
    Scene::Load("Scn_Cross");
    // Long enough for the rivals' first change of pace to be due at the start, as it always is in play.
    do player.Wait(1);
    while (Time::time() < 20);

    CrossRider rider(player, style, seed);
    rider.GoToStart(course, seed);
    CrossTrial trial;
    Steward steward(course, trial);
    const CrossEventBracket& bracket = *steward.bracket;
    // `Ride` asks this before each step, which makes it the place to watch from. Finishing is not
    // enough: all four must also stand still, so that the run-out is measured to its end.
    rider.Ride([&] {
        steward.Watch();
        return bracket.countEnded == 4 && std::ranges::none_of(steward.horses, &WorldHorseCross::currentSpeed);
    });

    trial.seconds = bracket.horses[0]->phaseTime;
    trial.faults = steward.horses[0]->faultCount();
    trial.place = 1;
    trial.fastestRival = kInfinity;
    for (std::size_t slot = 1; slot < bracket.horses.size(); ++slot) {
        const float seconds = bracket.horses[slot]->phaseTime;
        // Adds 1 for each rival that was strictly faster: 80 seconds against 78, 80 and 85 gives
        // place 2, as a tie goes to the player.
        trial.place += seconds < trial.seconds;
        trial.fastestRival = std::min(trial.fastestRival, seconds);
        trial.slowestRival = std::max(trial.slowestRival, seconds);
        trial.rivalFaults += steward.horses[slot]->faultCount();
    }
    return trial;
}

}  // namespace Kestrune::Testing
