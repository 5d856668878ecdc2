/*
 * Walks or rides out of the farm to four of its places and checks that the matching scene loads;
 * where a horse is taken along, it must arrive as the one selected for the match.
 */
#include "competitions/jumping/match_manager.h"
#include "engine/scene/scene.h"
#include "support/farm_player.h"
#include "support/ready_save.h"

namespace Kestrune::Testing {
namespace {

struct Way {
    std::string place;
    bool withHorse;
    std::string scene;
};

void PrintTo(const Way& way, std::ostream* out) {
    *out << way.place;
}

class FarmPlaces : public testing::TestWithParam<Way> {};

TEST_P(FarmPlaces, LeadToTheirScenes) {
    const Way& way = GetParam();
    WriteSave({.horses = 4});
    FarmPlayer player;
    // A scene that is not registered yet gets an empty builder, so that arriving there can still
    // be waited for.
    if (!Scene::Exists(way.scene)) Scene::Register(way.scene, [] {});
    player.EnterFarm();
    player.GoOnFoot();

    way.withHorse ? player.LeaveByGate(way.place, "Single Jazz") : player.EnterPlace(way.place);
    player.WaitForScene(way.scene);
    if (!way.withHorse) return;
    EXPECT_EQ(MatchManager::instance().horsePlayerSelected->name, "Single Jazz");
}

INSTANTIATE_TEST_SUITE_P(, FarmPlaces,
                         testing::Values(Way{"office", false, "R7 Scene_Profile"},
                                         Way{"breeding", false, "R7 Scene_SelectH"},
                                         Way{"events", true, "R7 Scene_SelectEvent"},
                                         Way{"training", true, "Scene_training"}));

}  // namespace
}  // namespace Kestrune::Testing
