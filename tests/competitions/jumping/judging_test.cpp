/*
 * Judges touches and settles results on a real course of the second event. The fixture writes the
 * save before it starts the game, then opens the course; the tests call the judges and raise the
 * backend's error themselves, and read the outcome from the player's run or from the stored
 * preferences.
 */
#include "competitions/jumping/events_manager.h"
#include "competitions/jumping/match_fence.h"
#include "competitions/jumping/match_manager.h"
#include "competitions/jumping/match_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "player_data/backend/pfab_cloud_script_mgr.h"
#include "support/show_jumper.h"

namespace Kestrune::Testing {
namespace {

/// At the start of the second event, whose entry costs 30 coins.
class Judging : public testing::Test {
protected:
    Judging() {
        WriteSave({.coins = 100, .gems = 0});
        player.emplace(DriverOptions{.game = {.scene = "Scene_training"}, .fps = 30});
        OpenCourse(*player, *EventsManager::instance().eventsList[1]);
    }

    static HorseEventData& run() { return *MatchManager::instance().currentEvent->playerHorse->eventData; }

    std::optional<Player> player;
};

TEST_F(Judging, AFaultCloseAfterAnotherIsNotCounted) {
    const std::vector<MatchFence*> fences = Scene::FindAll<MatchFence>();
    const std::vector<MatchObstacle*> bars = Scene::FindAll<MatchObstacle>();
    Collider& legs = *Scene::Find("ColiderSalto")->Get<BoxCollider>();
    struct Touch {
        double after;
        CourseJudge* judge;
        int faults;
    };
    // The waits add up, so the touches fall at 2, 2.5, 3, 3.2, 4.1 and 6.1 seconds. The fence at
    // 3.2 counts although a touch came 0.2 before it, so an uncounted touch does not restart the
    // wait. The last touch repeats a fence already judged.
    const Touch touches[] = {{2, fences[0], 1},   {0.5, bars[0], 1}, {0.5, fences[1], 1},
                             {0.2, fences[2], 2}, {0.9, bars[1], 3}, {2, fences[2], 3}};
    for (const auto& [after, judge, faults] : touches) {
        player->Wait(after);
        judge->OnTriggerEnter(legs);
        EXPECT_EQ(run().faults, faults) << judge->object().path();
    }
    // This bar falls even though its fault was too close to count.
    EXPECT_TRUE(bars[0]->knocked());
    EXPECT_EQ(run().obstaculos, 3);
}

TEST_F(Judging, AResultThatTheBackendDoesNotAnswerIsSettledOffline) {
    run() = {.place = 3, .prize = 67};
    KestFab::PFabCloudScriptMgr::instance().OnRaceDoneError.Raise(KestFab::PlayFabError());
    // 100 coins, plus the prize of 67, less the entry of 30, make 137.
    EXPECT_EQ(Prefs::GetInt("coins"), 100 + 67 - 30);
    EXPECT_EQ(Prefs::GetInt("gems"), 1);
    EXPECT_EQ(Prefs::GetInt("helds"), 1);
}

}  // namespace
}  // namespace Kestrune::Testing
