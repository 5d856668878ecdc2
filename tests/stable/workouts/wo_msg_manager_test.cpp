/*
 * Checks at which entries into the workout screen a coach message appears. `Said` builds a fresh
 * `WOMsgManager`, enters the screen a given number of times and strings the outcomes together, one
 * character an entry. Since the counters live in the prefs and not in the manager, a second call
 * with the same id carries on where the first one left off.
 */
#include "stable/workouts/wo_msg_manager.h"

#include "engine/storage/prefs.h"
#include "engine/ui/widgets.h"
#include "stable/workouts/workout_config.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

/// What a new manager says at each of `entries` entries into the workout screen: a message's id, or "-".
std::string Said(std::vector<WOMsg> msgs, int entries) {
    if (!WorkoutConfig::instance) Object::Create("Config").Add<WorkoutConfig>();
    Testing::RunFrames(1);
    Object& object = Object::Create("Coach");
    auto& coach = object.Add<WOMsgManager>();
    coach.textMsg = object.Add<Text>();
    coach.msgs = std::move(msgs);
    for (WOMsg& msg : coach.msgs) msg.textMsg.english = msg.id;

    std::string said;
    for (int entry = 0; entry < entries; ++entry) {
        // Put back before each entry, so an entry without a message adds a dash and not the text
        // of the entry before.
        coach.textMsg->text = "-";
        coach.checkMsgs("R7 Scene_Management");
        said += coach.textMsg->text;
    }
    return said;
}

TEST(WOMsgManager, MessagesComeAtTheirEntries) {
    // Shown at entries 1 and 3, then used up: the stored count stays at 3 although six entries
    // were made.
    EXPECT_EQ(Said({{.id = "a", .scene_name = " scene_MANAGEMENT "}}, 6), "a-a---");
    EXPECT_EQ(Prefs::GetInt("entertimes_a"), 3);
    EXPECT_EQ(Said({{.id = "b", .showAfter = 2, .showInterval = 0, .repeat = 3}}, 5), "-bbb-");
    EXPECT_EQ(Said({{.id = "c", .scene_name = "Scn_Fac"}, {.id = "d"}, {.id = "e"}}, 5), "dede-");

    // The counters outlast the run.
    EXPECT_EQ(Said({{.id = "f"}}, 2), "f-");
    // These are entries 3 to 5 of the same "f-f--" run.
    EXPECT_EQ(Said({{.id = "f"}}, 3), "f--");
    EXPECT_EQ(Said({{.id = "f"}}, 3), "---");
}

TEST(WOMsgManager, AMessageWaitsUncountedForItsCoach) {
    Prefs::SetInt("coach1", 1);
    const WOMsg msg{.id = "a", .coach = ECoachRequisit::c2};
    EXPECT_EQ(Said({msg}, 2), "--");
    WorkoutConfig::loadedSetup()->coach3 = 1;
    EXPECT_EQ(Said({msg}, 2), "a-");
}

}  // namespace
}  // namespace Kestrune
