// kestrune-rounds: rides every show-jumping course many times and prints how it went, or photographs each event.

#include <filesystem>

#include <fmt/format.h>

#include "app/command_line.h"
#include "competitions/jumping/events_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "support/show_jumper.h"

namespace Kestrune {
namespace {

using namespace Testing;

struct Options {
    bool best = false;
    int fps = 60;
    int rounds = 40;
    RidingStyle style;
    // When a folder is given, Run takes photographs and prints no table.
    std::string pictures;
};

/// "share of clear rounds / mean faults / mean time" of `rounds` runs, each in a fresh match.
std::string Tally(Player& player, const MatchEvent& event, const std::string& course, int rounds,
                  const std::function<HorseEventData()>& run) {
    int clear = 0, faults = 0;
    float seconds = 0;
    for (int round = 0; round < rounds; ++round) {
        OpenCourse(player, event, course);
        const HorseEventData result = run();
        clear += result.faults == 0;
        faults += result.faults;
        seconds += result.totalSeconds;
    }
    // The share is a whole number, cut off and not rounded: 3 clear rounds of 40 print 7, not 7.5.
    // `rounds` must be above zero.
    return fmt::format("{} % / {:.1f} / {:.0f} s", 100 * clear / rounds, float(faults) / float(rounds),
                       seconds / float(rounds));
}

void PrintTable(Player& player, const Options& options) {
    // Seconds before or after the right moment to jump, for the early and late columns.
    constexpr float kFarOut = 0.35f;
    constexpr int kBadRounds = 2;
    const float pace = options.style.pace;
    fmt::print("| event | course | well ridden | rivals | no jump | early | late |\n|---|---|---|---|---|---|---|\n");
    // Rises through the whole table, so no two ridden rounds share a seed and a second run with
    // the same options uses the same ones. With 40 rounds the first course takes seeds 1 to 46,
    // which is 40 good rounds and three times 2 bad ones.
    std::uint64_t seed = 0;
    for (const MatchEventPtr& event : EventsManager::instance().eventsList) {
        for (const std::string& course : {event->eventObjectCurseName, event->eventObjectCurseNameF2}) {
            const auto ridden = [&](RidingStyle style, int rounds) {
                return Tally(player, *event, course, rounds, [&] { return RideRound(player, style, ++seed); });
            };
            // A braced list is worked out from left to right, so the rounds and their seeds keep a
            // fixed order. The cells must follow the columns of the heading; the three bad rides
            // take only the pace from the chosen style.
            const std::string cells[] = {
                ridden(options.style, options.rounds),
                Tally(player, *event, course, options.rounds, [&] { return WatchRound(player); }),
                ridden({.pace = pace, .jumps = false}, kBadRounds),
                ridden({.pace = pace, .lateness = -kFarOut}, kBadRounds),
                ridden({.pace = pace, .lateness = kFarOut}, kBadRounds)};
            fmt::print("| {} | {} | {} |\n", event->id, course, fmt::join(cells, " | "));
            std::fflush(stdout);
        }
    }
}

/// A rival at the top of each jump of the first course, as television shows it: "Eve01_1.png" onward.
void Photograph(Player& player, const std::string& folder) {
    constexpr float kNear = 8;
    for (const MatchEventPtr& event : EventsManager::instance().eventsList) {
        OpenCourse(player, *event);
        player.Tap("BtnWatch");
        // Switched off after the tap, which needs the button, so that the canvas stays out of the
        // pictures.
        Scene::Find("Canvas")->Get<Canvas>()->SetEnabled(false);
        const Object& horse = *Scene::Find("Horse");
        // Counts up from Fence01 and stops at the first number that has no object, so a gap in the
        // numbers would end the series.
        for (int number = 1; const Object* fence = Scene::Find(fmt::format("Fence{:02}", number)); ++number) {
            const auto over = [&] {
                // In the fence's own space z runs through the fence whichever way it is turned. A
                // horse coming from the negative side is too early at -3 and is caught at -0.9,
                // while the limit on distance leaves out one that is far beyond the fence.
                const Vec3 place = fence->InverseTransformPoint(horse.position());
                return Length(Flat(place)) < kNear && place.z > -1;
            };
            player.WaitUntil("the horse is over the fence", over);
            player.Shot(fmt::format("{}/{}_{}.png", folder, event->textureBG, number));
        }
    }
}

void Run(const Options& options) {
    // The save has to be on disk before the Player starts.
    WriteSave(options.best ? BestHorseSave() : FirstHorseSave());
    {
        // The block ends the Player's life before its data folder is removed.
        Player player({.game = {.scene = "Scene_training"}, .fps = options.fps});
        options.pictures.empty() ? PrintTable(player, options) : Photograph(player, options.pictures);
    }
    std::filesystem::remove_all(DataFolder());
}

}  // namespace
}  // namespace Kestrune

int main(int argc, char** argv) {
    using namespace Kestrune;
    CLI::App app("Rides every show-jumping course, and prints clear rounds / mean faults / mean time.",
                 "kestrune-rounds");
    Options options;
    app.add_flag("--best", options.best, "Ride the best horse in the best tack, not the first horse");
    app.add_option("--fps", options.fps, "Frames a second (default 60)")->check(CLI::Range(10, 240));
    app.add_option("--rounds", options.rounds, "Good rounds, and rivals, on each course (default 40)")
        ->check(CLI::PositiveNumber);
    // This option and --lateness write into the style itself, so what they leave out keeps the
    // defaults of RidingStyle.
    app.add_option("--pace", options.style.pace, "The share of full push to ride at (default 0.75)")
        ->check(CLI::Range(0.1, 1.0));
    app.add_option("--lateness", options.style.lateness, "Seconds after the chalk at which to jump (default 0)");
    app.add_option("--pictures", options.pictures, "Instead, save a picture of each jump of each event in this folder")
        ->check(CLI::ExistingDirectory);
    return RunProgram(app, argc, argv, [&] { Run(options); });
}
