// KESTRUNE_EFFORT=50 makes these runs fifty times as long, and --gtest_random_seed=N gives them other seeds.

#include "support/monkey.h"

#include "engine/scene/scene.h"
#include "player_data/profile/profile_data.h"
#include "support/ready_save.h"

namespace Kestrune::Testing {
namespace {

// There are three rounds for each unit of effort, so an effort of 50 gives 150 rounds, or 75000
// events.
constexpr int kEventsInARound = 500;

struct Start {
    const char* name;
    // Without a value no save is written, and the game starts with none from this test.
    std::optional<ReadySave> save;
};

void ExpectSoundProfile() {
    const ProfileData& profile = ProfileData::instance();
    std::set<std::string> ids;
    // insert() reports false in `second` for an id already in the set, which exposes two horses
    // that share one.
    for (const HorsePtr& horse : profile.horses) EXPECT_TRUE(ids.insert(horse->id).second) << "twice: " << horse->id;
    EXPECT_LE(profile.horses.size(), std::size_t(ProfileData::MAX_HORSES));
    EXPECT_GE(profile.coins, 0);
    EXPECT_GE(profile.gems, 0);
}

using MonkeyTest = testing::TestWithParam<Start>;

TEST_P(MonkeyTest, NothingBreaksAndEveryScreenCanBeLeft) {
    const int seed = GTEST_FLAG_GET(random_seed);
    if (GetParam().save) WriteSave(*GetParam().save);
    // The game and the monkey get the same seed, so a failing run can be repeated from that one
    // number.
    Player player({.game = {.seed = std::uint64_t(seed)}, .fps = 24});
    Monkey monkey(player, seed);
    std::map<std::string, int> eventsByScene;

    for (int round = 0; round < 3 * Effort(); ++round) {
        for (int event = 0; event < kEventsInARound; ++event) {
            // Counted before the act, since the act may lead to another scene.
            ++eventsByScene[Scene::name()];
            monkey.Act();
            ExpectSoundProfile();
            // EXPECT failures from ExpectSoundProfile() do not stop the test by themselves.
            // Checking after each event ends the run at the first bad one, while the screen still
            // shows it.
            ASSERT_FALSE(HasFailure()) << "round " << round << ", event " << event << ". " << Player::ScreenContents();
        }
        // The round must end at home before SetOut() begins the next, which is how a screen
        // without a way out is noticed.
        ASSERT_TRUE(monkey.FindWayHome()) << "round " << round << ". " << Player::ScreenContents();
        monkey.SetOut();
    }
    for (const auto& [scene, events] : eventsByScene) fmt::print("{:>8} events in {}\n", events, scene);
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyTest,
                         testing::Values(Start{"Empty", std::nullopt},
                                         Start{"Rich",
                                               ReadySave{.coins = 90000, .gems = 900, .level = 12, .horses = 5}},
                                         Start{"Full", ReadySave{.coins = 3000, .gems = 9, .level = 20, .horses = 20}}),
                         [](const auto& start) { return start.param.name; });

}  // namespace
}  // namespace Kestrune::Testing
