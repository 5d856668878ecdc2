// kestrune-bench: plays each scenario offscreen, in a process and a data folder of its own, and prints its speed.

#include <chrono>
#include <filesystem>
#include <numeric>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/command_line.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/graphics/quality.h"
#include "engine/scene/scene.h"
#include "scenarios.h"

namespace Kestrune {
namespace Bench {
namespace {

constexpr int kFps = 46;
// These frames are drawn like the measured ones, but their figures are thrown away.
constexpr int kWarmUpFrames = 10;
// Ten seconds of the game's time, 460 frames at 46 to the second.
constexpr int kUndrawnFrames = 10 * kFps;
// Twelve columns, shared by the two heading rows in Run and the figures in Measure, so all three
// must change together.
constexpr const char* kRow = "{:<16}{:>6}{:>9}{:>9}{:>8}{:>8}{:>7}{:>11}{:>9}{:>8}{:>8}{:>8}\n";

struct Options {
    // Empty means all scenarios, and also the tour of every scene and the size of the program.
    std::vector<std::string> only;
    int frames = 400;
    int detail = 2;
    std::string pictures;
};

// Uses the steady clock, so a change of the system's time cannot bend a measurement.
template <class Work>
double SecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double CpuSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

std::string Milliseconds(double seconds) {
    return fmt::format("{:.1f}", seconds * 1000);
}

// Linux gives ru_maxrss in kilobytes, so 204800 becomes 200. It is the highest value in the life
// of the process and does not fall again.
long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

struct Frames {
    std::vector<double> seconds;  ///< Rising.
    DrawStats most;
    double mainCpu = 0;  ///< For each frame.
    double allCpu = 0;
};

// Steers and draws `count` frames, which must be above zero because the CPU times are divided by
// it. Steering is left out of the frame times but is part of the CPU times.
Frames DrawFrames(Testing::Player& player, const Scenario& scenario, int count) {
    // These two hold the clock readings at the start until the loop is over, then become means.
    // From 10 s to 12 s over 400 frames gives 0.005 s a frame.
    Frames frames{.mainCpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID), .allCpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID)};
    for (int frame = 0; frame < count; ++frame) {
        if (scenario.steer) scenario.steer(player);
        frames.seconds.push_back(SecondsOf([&] { player.RunFrame(true); }));
        // The two peaks are kept apart, so they may come from different frames.
        frames.most = {std::max(frames.most.drawCalls, player.drawStats().drawCalls),
                       std::max(frames.most.triangles, player.drawStats().triangles)};
    }
    frames.mainCpu = (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - frames.mainCpu) / count;
    frames.allCpu = (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - frames.allCpu) / count;
    // Measure relies on this order to find the median in the middle and the slowest frames at the
    // end.
    std::ranges::sort(frames.seconds);
    return frames;
}

void Measure(const Scenario& scenario, const Options& options) {
    Testing::ReadySave save = scenario.save;
    // One assignment sets the level in this process and in the save, which has to be written
    // before the Player starts.
    save.more["op_detail"] = Quality::level = options.detail;
    Testing::WriteSave(save);

    std::optional<Testing::Player> player;
    const double launch = SecondsOf([&] {
        player.emplace(DriverOptions{.fps = kFps});
        player->RunFrame(true);
        player->FinishDrawing();
    });
    // Runs between the two timings, so its cost is in neither.
    if (scenario.prepare) scenario.prepare();
    const double sceneChange = SecondsOf([&] {
        Game::OpenAfterStartUp(scenario.scene);
        player->RunFrame(true);
        player->FinishDrawing();
    });

    if (scenario.begin) scenario.begin(*player);
    DrawFrames(*player, scenario, kWarmUpFrames);
    const Frames drawn = DrawFrames(*player, scenario, options.frames);
    if (!options.pictures.empty()) player->Shot(options.pictures + "/" + scenario.name + ".png");
    // Carries on from where the drawn frames ended. Steering is inside the timing here, unlike in
    // DrawFrames.
    const double undrawn = SecondsOf([&] {
        for (int frame = 0; frame < kUndrawnFrames; ++frame) {
            if (scenario.steer) scenario.steer(*player);
            player->RunFrame();
        }
    });

    // A run that logged errors counts as failed and prints no row of figures.
    if (Log::errorCount() > 0) throw std::runtime_error("errors were logged");

    const std::vector<double>& seconds = drawn.seconds;
    // The slowest hundredth: 4 of 400 frames, and still one when there are fewer than 100.
    const std::size_t slowest = std::max<std::size_t>(seconds.size() / 100, 1);
    // The rate comes from the total time, so 400 frames in 2 s print 200. Undrawn speed is game
    // seconds for each real one: 460 frames at 46 are 10 s, which done in half a second print 20.
    fmt::print(kRow, scenario.name, int(double(seconds.size()) / std::reduce(seconds.begin(), seconds.end())),
               Milliseconds(seconds[seconds.size() / 2]),
               Milliseconds(std::reduce(seconds.end() - slowest, seconds.end()) / double(slowest)),
               Milliseconds(drawn.mainCpu), Milliseconds(drawn.allCpu), drawn.most.drawCalls, drawn.most.triangles,
               int(double(kUndrawnFrames) / kFps / undrawn), int(launch * 1000), int(sceneChange * 1000),
               PeakMegabytes());
}

/// Opens every scene of the player's in one run. Those of the developers have lower-case names.
void MeasureEveryScene(const Options& options) {
    Testing::WriteSave({.horses = 20, .more = {{"op_detail", options.detail}}});
    Testing::Player player({.game = {.scene = "Scena111"}, .fps = kFps});
    player.RunFrame(true);

    std::pair<double, std::string> slowest;
    for (const std::string& scene : Scene::Names()) {
        if (std::islower(scene.front())) continue;
        const double seconds = SecondsOf([&] {
            Scene::Load(scene);
            Scene::ChangeIfAsked();
            player.RunFrame(true);
            player.FinishDrawing();
        });
        // Pairs compare their seconds first, so the larger one is the slower scene and brings its
        // name along.
        slowest = std::max(slowest, {seconds, scene});
        for (int frame = 0; frame < kWarmUpFrames; ++frame) player.RunFrame(true);
    }
    fmt::print("\nEvery scene in one run: the slowest, {}, opens in {} ms; peak {} MB\n", slowest.second,
               int(slowest.first * 1000), PeakMegabytes());
}

void PrintSize() {
    std::size_t bytes =
        std::filesystem::file_size(std::filesystem::read_symlink("/proc/self/exe").replace_filename("kestrune"));
    for (const std::string& asset : Assets::List()) bytes += Assets::Read(asset).size();
    fmt::print("Program and assets: {:.1f} MB\n", double(bytes) / (1 << 20));
}

/// The game's single instances and the peak of memory belong to a process, so each scenario gets its own.
bool MeasureApart(std::string_view name, const std::function<void()>& measure) {
    // Text still in the buffer would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        int status = EXIT_SUCCESS;
        try {
            measure();
        } catch (const std::exception& error) {
            fmt::print("{:<16}failed: {}\n", name, error.what());
            status = EXIT_FAILURE;
        }
        // DataFolder fixes its name from the process id at its first call. The parent must
        // therefore not ask for it before the fork, or the children would share one folder.
        std::filesystem::remove_all(Testing::DataFolder());
        // Ends the child here, so it does not go on with the parent's loop in Run. Unlike _exit,
        // it also flushes the row that the child printed.
        std::exit(status);
    }
    int status = 0;
    // A failed fork gives -1 and stops at the first test. The status is zero only after a normal
    // exit with success, so a crash counts as a failure too.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

void Run(const Options& options) {
    fmt::print(kRow, "", "", "median", "slowest", "CPU ms", "CPU ms", "most", "most", "undrawn", "launch", "scene",
               "peak");
    fmt::print(kRow, "scenario", "fps", "ms", "1% ms", "main", "all", "calls", "triangles", "s/s", "ms", "ms", "MB");
    int failures = 0;
    for (const Scenario& scenario : Scenarios()) {
        const bool chosen = options.only.empty() || std::ranges::count(options.only, scenario.name) > 0;
        // A failure is only counted, so the remaining scenarios still get their turn before the
        // throw at the end.
        if (chosen && !MeasureApart(scenario.name, [&] { Measure(scenario, options); })) ++failures;
    }
    if (options.only.empty()) {
        failures += !MeasureApart("every scene", [&] { MeasureEveryScene(options); });
        PrintSize();
    }
    if (failures > 0) throw std::runtime_error(fmt::format("{} of the scenarios could not be played", failures));
}

}  // namespace
}  // namespace Bench
}  // namespace Kestrune

int main(int argc, char** argv) {
    using namespace Kestrune;
    CLI::App app("Measures how fast Kestrune Farm runs at 1280x720. The log goes to standard error.", "kestrune-bench");
    Bench::Options options;
    std::vector<std::string> names;
    // The names come from the list itself, so a new scenario is accepted on the command line
    // without a change here.
    for (const Bench::Scenario& scenario : Bench::Scenarios()) names.push_back(scenario.name);
    app.add_option("scenarios", options.only, "The scenarios to run (default: all)")->check(CLI::IsMember(names));
    app.add_option("--frames", options.frames, "Frames to draw of each (default 400)")->check(CLI::PositiveNumber);
    app.add_option("--detail", options.detail, "1 low, 2 medium (default), 3 high")->check(CLI::Range(1, 3));
    app.add_option("--pictures", options.pictures, "Save the last drawn frame of each in this folder")
        ->check(CLI::ExistingDirectory);
    return RunProgram(app, argc, argv, [&] { Bench::Run(options); });
}
