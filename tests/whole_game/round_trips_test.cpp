// KESTRUNE_EFFORT=23 makes it over two hundred round trips, and with KESTRUNE_DRAWN=1 each scene is drawn.

#include <malloc.h>

#include "engine/scene/scene.h"
#include "whole_game/tourist.h"

namespace Kestrune::Testing {
namespace {

/// Room for the test's own copy of the log, and for what is loaded once and kept, such as another course's props.
constexpr long kSlackKilobytes = 256;
/// A software renderer's working memory comes and goes.
constexpr long kDrawnSlackKilobytes = 24 * 1024;

/// The sanitizers' allocator is not seen here; it has a leak check of its own.
long HeapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    return long(heap.uordblks + heap.hblkhd) / 1024;
}

TEST(RoundTrips, LeaveNothingBehind) {
    WriteSave(TouristSave());
    Tourist tourist;
    const bool drawn = std::getenv("KESTRUNE_DRAWN");
    if (drawn) {
        tourist.onScreen = [&tourist, scene = std::string()](const std::string&) mutable {
            if (std::exchange(scene, Scene::name()) != Scene::name()) tourist.RunFrame(true);
        };
    }
    tourist.EnterFarm();

    // The first lap makes what is kept for the whole run.
    for (const Trip& trip : TripsAway()) tourist.Take(trip);
    const int objects = Scene::objectCount();
    const long heap = HeapKilobytes();

    int trips = 0;
    for (int lap = 0; lap < Effort(); ++lap) {
        for (const Trip& trip : TripsAway()) {
            tourist.Take(trip);
            ++trips;
            ASSERT_EQ(Scene::objectCount(), objects) << trip.name << " in lap " << lap;
        }
        fmt::print("{} trips: {} objects, heap {} kB {:+} kB\n", trips, objects, heap, HeapKilobytes() - heap);
        std::fflush(stdout);
    }
    EXPECT_LE(HeapKilobytes(), heap + (drawn ? kDrawnSlackKilobytes : kSlackKilobytes));
}

}  // namespace
}  // namespace Kestrune::Testing
