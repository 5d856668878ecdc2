#include "support/cross_rider.h"
#include "support/ready_save.h"
#include "engine/scene/scene.h"
#include "engine/core/time.h"
namespace Kestrune::Testing {
TEST(CrossLook, Pictures) {
    WriteSave();
    Player player({.game = {.scene = "R7 Scene_SelectH"}});
    player.Tap("SelectCurrentHorse");
    player.Tap("btnEventCross");
    player.Wait(2);
    player.Picture("a_brackets");
    CrossRider rider(player);
    for (int race = 0; race < 2; ++race) {
        if (race == 0) { Random::Seed(atoi(getenv("SEED"))); player.Tap("btnPlay"); player.Wait(1); player.Picture("a_instr"); player.Tap("btnCloseInstructions"); } else rider.GoToStart();
        player.Wait(2.5);
        for (int i = 0; i < 12; ++i) {
            player.Picture(fmt::format("r{}_{:02}", race, i));
            const float until = Time::time() + (i ? 6.6f : 8);
            rider.Ride([&] { return Time::time() > until; });
        }
        rider.Ride();
        player.Wait(1);
        player.Picture(fmt::format("a_result{}", race));
        player.Tap("BtnBracket");
        player.Picture(fmt::format("a_brackets{}", race));
    }
}
}
