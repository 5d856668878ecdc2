// KESTRUNE_EFFORT=23 makes it over two hundred round trips, and with KESTRUNE_DRAWN=1 every screen is drawn.

#include <malloc.h>

#include "engine/scene/scene.h"
#include "whole_game/tourist.h"

namespace Kestrune::Testing {
namespace {

/// Room for the test's own copy of the log, and for what is loaded once and kept, such as another course's props.
constexpr long kSlackKilobytes = 256;

/// The sanitizers' allocator is not seen here; it has a leak check of its own.
long HeapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    return long(heap.uordblks + heap.hblkhd) / 1024;
}

TEST(RoundTrips, LeaveNothingBehind) {
    WriteSave(TouristSave());
    Tourist tourist;
    if (std::getenv("KESTRUNE_DRAWN")) tourist.onScreen = [&tourist](const std::string&) { tourist.RunFrame(true); };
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
    }
    EXPECT_LE(HeapKilobytes(), heap + kSlackKilobytes);
}

}  // namespace
}  // namespace Kestrune::Testing
