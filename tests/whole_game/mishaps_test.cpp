// Kills, a full disk and damaged files. KESTRUNE_EFFORT=20 makes it two hundred kills.

#include <chrono>
#include <filesystem>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "player_data/backup/world_game_backup.h"
#include "player_data/profile/profile_data.h"
#include "support/full_disk.h"
#include "support/menu_player.h"
#include "support/ready_save.h"

namespace Kestrune::Testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kPreferences = "prefs.sqlite";

/// A horse bought, sold or bred.
struct Deal {
    const char* name;
    const char* scene;
    // Tapped in this order by Dealer's constructor. It may be empty, as in kBuyAtTheFair, and then
    // the closing button is waited for at once.
    std::vector<const char*> approach;
    const char* closingTap;
};

const Deal kBuyOnTheFarm{"BuyOnTheFarm", "Scena111", {"option_buy", "BuyCurrentHorse"}, "btnConfirm"};
const Deal kBuyAtTheFair{"BuyAtTheFair", "R7 Scene_Buy", {}, "BuyCurrentHorse"};
const Deal kSellOnTheFarm{"SellOnTheFarm", "Scena111", {"option_stables", "btnSell"}, "btnConfirm"};
const Deal kSellInTheStalls{"SellInTheStalls", "R7 Scene_Horses", {"Sell_Click"}, "ConfirmSell_Click"};
const Deal kBreed{"Breed", "R7 Scene_Breed", {"txtNameCalf"}, "BreedHorse"};

/// Launches the game and goes as far as the last tap of a deal.
class Dealer : public MenuPlayer {
public:
    // The closing button is located here, so that Close() holds just the tap and the wait for its
    // result. The kill test times and interrupts that stretch alone, without the launch.
    explicit Dealer(const Deal& deal) : MenuPlayer(deal.scene, {.fps = 20}) {
        for (const char* button : deal.approach) Tap(button);
        Type("Clover");
        _closingTap = CentreOf(WaitFor(deal.closingTap));
    }

    /// Makes that tap, and lets the game run until the horse has come or gone.
    void Close() {
        // A reference, so the wait sees the live list, while `before` keeps the old size. Testing
        // for a difference serves a sale (3 to 2) as well as a purchase (3 to 4).
        const std::vector<HorsePtr>& horses = ProfileData::instance().horses;
        const std::size_t before = horses.size();
        Tap(_closingTap);
        WaitUntil("the deal is done", [&] { return horses.size() != before; });
    }

private:
    Vec2 _closingTap;
};

void StartAfresh() {
    // The backup goes along with the preferences, so nothing of an earlier deal can be restored.
    fs::remove_all(DataFolder());
    WriteSave({.coins = 5000, .gems = 20, .level = 3, .horses = 3, .more = {{"wfacility_1", 1}}});
}

/// Launches the game, and lists all that its player owns.
std::string Possessions() {
    // A process of its own has no profile in memory yet, so the answer comes from what is on disk.
    return AskOwnProcess([] {
        MenuPlayer player;
        player.Go("GuestEnter_Click", "R7 Scene_LoadBar");
        const ProfileData& profile = ProfileData::instance();
        // Sorted, so that the same horses in another order give the same text.
        std::set<std::string> horses;
        for (const HorsePtr& horse : profile.horses) {
            horses.insert(horse->GetDataString() + " with " + horse->GetItemsString());
        }
        return fmt::format("{} coins, {} gems, {} XP, {} arena\n{}", profile.coins, profile.gems,
                           Prefs::GetInt("wl_xp"), Prefs::GetInt("wfacility_1"), fmt::join(horses, "\n"));
    });
}

void Make(const Deal& deal) {
    InOwnProcess([&deal] { Dealer(deal).Close(); });
}

fs::path PathOf(std::string_view file) {
    return fs::path(DataFolder()) / file;
}

void Damage(std::string_view file) {
    fs::resize_file(PathOf(file), fs::file_size(PathOf(file)) / 2);
}

// Call this inside the process that is to die, as the signal goes to the timer's own process.
// SIGKILL cannot be caught, so no destructor or closing save gets to run.
void KillAfter(Clock::duration delay) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer;
    ASSERT_EQ(timer_create(CLOCK_MONOTONIC, &event, &timer), 0);
    // The extra nanosecond matters for a delay of 0: a zero it_value would disarm the timer and no
    // kill would come. A delay of 1.5 s becomes 1 s and 500000001 ns.
    const auto [seconds, nanoseconds] = std::ldiv(std::chrono::nanoseconds(delay).count() + 1, std::nano::den);
    const itimerspec once{.it_interval = {}, .it_value = {seconds, nanoseconds}};
    ASSERT_EQ(timer_settime(timer, 0, &once, nullptr), 0);
}

// PrintToStringParamName() builds the test names from this, so deal names must be unique and
// without spaces.
void PrintTo(const Deal& deal, std::ostream* out) {
    *out << deal.name;
}

using Kills = testing::TestWithParam<Deal>;

TEST_P(Kills, LeaveTheStateBeforeOrAfter) {
    StartAfresh();
    const std::string before = Possessions();
    // Possessions() has launched the game on the first save, so the deal is timed from a new one.
    StartAfresh();
    const Clock::duration length(std::stol(AskOwnProcess([] {
        Dealer dealer(GetParam());
        const Clock::time_point start = Clock::now();
        dealer.Close();
        return std::to_string((Clock::now() - start).count());
    })));
    const std::string after = Possessions();
    ASSERT_NE(before, after);

    RandomSource chance(GTEST_FLAG_GET(random_seed));
    // With five deals, an effort of 20 gives 2 * 20 * 5 = 200 kills.
    const int kills = 2 * Effort();
    int done = 0;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        StartAfresh();
        // Reaching past the measured length lets some kills land after the deal is done. For a
        // deal of 2 s the delay lies between 0 and 2.6 s.
        const auto delay = std::chrono::duration_cast<Clock::duration>(length * chance.Range(0.f, 1.3f));
        const auto dealUntilKilled = [delay] {
            Dealer dealer(GetParam());
            // Set after the launch, so the delay counts from the closing tap. The frames that
            // follow Close() keep the process alive until the signal comes.
            KillAfter(delay);
            dealer.Close();
            while (!HasFailure()) dealer.RunFrame();
        };
        InOwnProcess(dealUntilKilled, SIGKILL);

        const std::string found = Possessions();
        EXPECT_THAT(found, testing::AnyOf(before, after));
        done += found == after;
        // The backup may be a step ahead, but it is whole too.
        if (!fs::exists(PathOf(WorldGameBackup::kFileName))) continue;
        Damage(kPreferences);
        // Only `after` will do here. StartAfresh() cleared the folder, so a backup found now must
        // hold the finished deal, even if the preferences still held the state before.
        EXPECT_EQ(Possessions(), after);
    }
    fmt::print("{} kills: {} found the state before, {} the state after\n", kills, kills - done, done);
}

INSTANTIATE_TEST_SUITE_P(While, Kills,
                         testing::Values(kBuyOnTheFarm, kBuyAtTheFair, kSellOnTheFarm, kSellInTheStalls, kBreed),
                         testing::PrintToStringParamName());

TEST(Mishaps, AFullDiskCostsOnlyTheDealThatCouldNotBeSaved) {
    StartAfresh();
    Make(kBreed);
    const std::string saved = Possessions();
    InOwnProcess([] {
        // Launched while the disk has room. It is optional so that reset() can close the game
        // while the disk is still full; left to scope, `full` would be destroyed first and a last
        // save could succeed.
        std::optional<Dealer> dealer(kBreed);
        const FullDisk full;
        ExpectError("Could not save");
        ExpectError("Could not write");
        dealer->Close();
        dealer.reset();
    });
    EXPECT_EQ(Possessions(), saved);
    Damage(kPreferences);
    EXPECT_EQ(Possessions(), saved) << "from the backup";
}

TEST(Mishaps, ThePreferencesAndTheBackupEachOutliveTheOther) {
    StartAfresh();
    Make(kBreed);
    std::string saved = Possessions();
    Damage(WorldGameBackup::kFileName);
    EXPECT_EQ(Possessions(), saved);

    // The next gain makes a sound backup again, and what is restored from that is saved in its turn.
    Make(kBuyOnTheFarm);
    saved = Possessions();
    // The order matters. With the preferences cut, the launch must restore them from the backup;
    // the second round then cuts the backup, so the restored preferences have to serve alone.
    for (const std::string_view file : {kPreferences, WorldGameBackup::kFileName}) {
        Damage(file);
        EXPECT_EQ(Possessions(), saved) << file;
    }
}

}  // namespace
}  // namespace Kestrune::Testing
