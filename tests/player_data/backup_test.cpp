/*
 * Checks the backup copy that keeps a player's progress when the preferences are lost: when it is
 * written, what it brings back, and how its bytes are read. Launch repeats the start of the game,
 * and work in separate processes stands for separate runs, because the profile and the preferences
 * are shared by a whole process. The lastbk_ preferences hold the marks of the last copy, and a
 * new one is written only when progress has passed them. Restoring works the other way and fills a
 * profile that has no horses.
 */
#include <filesystem>

#include "engine/storage/binary_record.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "player_data/backup/world_game_backup.h"
#include "player_data/catalogue_horses.h"
#include "player_data/levels/world_level_data.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

using Testing::CatalogueHorse;

constexpr const char* kFile = "WorldDataBkp.dat";

// The order matters: the preferences live in the data folder, and the restore looks at the loaded
// profile to see whether it already has horses.
ProfileData& Launch() {
    Files::OpenDataFolder(Testing::DataFolder());
    Prefs::Open();
    ProfileData& profile = ProfileData::instance();
    profile.LoadLocal();
    WorldGameBackup::CheckRestore(profile);
    return profile;
}

// Keeps the order of the stable, so a comparison of two lists also covers the order of the horses.
std::vector<std::string> Describe(const std::vector<HorsePtr>& horses) {
    std::vector<std::string> lines;
    for (const HorsePtr& horse : horses) lines.push_back(horse->GetDataString() + " " + horse->GetItemsString());
    return lines;
}

TEST(Backup, AFullStableSurvivesARestartAndTheLossOfThePreferences) {
    std::vector<HorsePtr> stable;
    for (int i = 1; i <= 20; ++i) {
        Horse& horse = *stable.emplace_back(CatalogueHorse(i * 4));
        horse.SetItemsFromString(fmt::format("6,{}", i % 16 + 1));
        horse.SetupAteAndGrooDates(DateTime(2026, i, i, i));
        // The last three get the ids 1018 to 1020, in the range given to foals, so they cannot be
        // recovered by looking an id up in the catalogue.
        if (i > 17) horse.id = std::to_string(1000 + i);
    }
    const auto expectProgress = [&](const ProfileData& profile) {
        EXPECT_EQ(Describe(profile.horses), Describe(stable));
        EXPECT_EQ(std::tuple(profile.coins, profile.gems, profile.wins, profile.eventsHeld),
                  std::tuple(4321, 12, 3, 8));
        EXPECT_EQ(std::pair(Prefs::GetInt("wl_level"), Prefs::GetInt("wl_xp")), std::pair(4, 950));
        EXPECT_EQ(std::pair(Prefs::GetInt("wfacility_2"), Prefs::GetInt("wfacility_3")), std::pair(0, 1));
    };

    Testing::InOwnProcess([&] {
        ProfileData& profile = Launch();
        for (const HorsePtr& horse : stable) profile.AddHorse(horse);
        std::tie(profile.coins, profile.gems, profile.wins, profile.eventsHeld) = std::tuple(4321, 12, 3, 8);
        std::tie(profile.userName, profile.displayName, profile.gender, profile.color) = std::tuple("ada", "Ada", 2, 4);
        profile.SaveLocal(true);
        // The level and the facility are stored before the backup is taken, so that the copy
        // includes them.
        WorldLevelData{950, 4}.Save();
        Prefs::SetInt("wfacility_3", 1);
        WorldGameBackup::CheckBackup(profile, true);
        Prefs::Close();
    });
    Testing::InOwnProcess([&] {
        const ProfileData& profile = Launch();
        expectProgress(profile);
        EXPECT_EQ(std::tie(profile.userName, profile.displayName, profile.gender, profile.color),
                  std::tuple("ada", "Ada", 2, 4));
        Prefs::Close();
    });

    ASSERT_TRUE(std::filesystem::remove(Testing::DataFolder() + "/prefs.sqlite"));
    // A restore puts the last horse first, so from here on the expected order is turned round.
    std::ranges::reverse(stable);
    Testing::InOwnProcess([&] {
        expectProgress(Launch());
        // This run does not close the preferences. One frame must be enough for the restored
        // progress to be stored, since the last launch has no backup left to draw on.
        Testing::RunFrames(1);
    });
    ASSERT_TRUE(std::filesystem::remove(Testing::DataFolder() + "/" + kFile));
    expectProgress(Launch());
}

TEST(Backup, IsWrittenOnlyWhenProgressHasGrown) {
    ProfileData& profile = Launch();
    // Removes the file first, so that finding one afterwards means this very call has written it.
    const auto writes = [&](int coins) {
        std::filesystem::remove(Files::PathOf(kFile));
        profile.coins = coins;
        WorldGameBackup::CheckBackup(profile, true);
        return WorldGameBackup::HasBackup();
    };
    EXPECT_TRUE(writes(1000));
    // Exactly 200 coins above the last copy is not enough, while 201 is. A call that writes
    // nothing leaves the mark at 1000, which is why 1201 counts as 201 more.
    EXPECT_FALSE(writes(1200));
    EXPECT_TRUE(writes(1201));
    // A new horse, and below it a higher level, each call for a copy although the coins have
    // fallen to 10. Repeating the last call then writes nothing.
    profile.AddHorse(CatalogueHorse(1));
    EXPECT_TRUE(writes(10));
    WorldLevelData{200, 2}.Save();
    EXPECT_TRUE(writes(10));
    EXPECT_FALSE(writes(10));

    // The flag of a copy in progress holds back further ones, however much the coins have grown.
    Prefs::SetInt("lastbk_flag", 1);
    EXPECT_FALSE(writes(5000));
    WorldGameBackup::CheckRestore(profile);
    EXPECT_TRUE(writes(5000)) << "start-up clears the flag of a run that ended during a copy";
}

TEST(Backup, AFailedCopyKeepsTheOldFileAndTheMarks) {
    ProfileData& profile = Launch();
    WorldGameBackup::CheckBackup(profile, true);
    const std::string obstacle = Files::PathOf(kFile) + ".new";
    // A directory with the name of the temporary file makes the write fail before the old backup
    // is touched.
    std::filesystem::create_directory(obstacle);
    Testing::ExpectError("Could not write");
    profile.coins = 2000;
    WorldGameBackup::CheckBackup(profile, true);
    // With the mark still at 600, the 2000 coins count as growth again and the next attempt
    // succeeds; a mark moved too early would have put off the copy.
    EXPECT_EQ(Prefs::GetInt("lastbk_coins"), 600);
    EXPECT_TRUE(WorldGameBackup::FromBytes(*Files::Read(kFile)));
    EXPECT_EQ(WorldGameBackup::LoadBackup().coinsBk, 600);

    std::filesystem::remove(obstacle);
    WorldGameBackup::CheckBackup(profile, true);
    EXPECT_EQ(WorldGameBackup::LoadBackup().coinsBk, 2000);
}

TEST(Backup, RestoresTheLastTwentyReadableHorsesAndLowersNothing) {
    ProfileData& profile = Launch();
    profile.coins = 900;
    WorldLevelData{950, 4}.Save();
    // Fewer coins and a lower level than the player has now, so the restore must leave both alone
    // and bring back only the horses.
    WorldGameBackup copy{.coinsBk = 700, .currentLevelBk = 2};
    for (int id = 1; id <= 25; ++id) copy.horsesBk.push_back(CatalogueHorse(id)->GetDataString());
    // An empty entry is passed over, and a broken one is kept aside under a preference of its own.
    // Neither takes one of the twenty places, which go to horses 25 down to 6.
    copy.horsesBk.insert(copy.horsesBk.end(), {"", "26,broken"});
    ASSERT_TRUE(WorldGameBackup::SaveBackup(copy));

    WorldGameBackup::CheckRestore(profile);
    ASSERT_EQ(profile.horses.size(), 20u);
    EXPECT_EQ(profile.horses.front()->id, "25");
    EXPECT_EQ(profile.horses.back()->id, "6");
    EXPECT_EQ(Prefs::GetString("horseitems_19"), "6");
    EXPECT_EQ(Prefs::GetString("unreadable_horsedata_0"), "26,broken");
    EXPECT_EQ(profile.coins, 900);
    EXPECT_EQ(std::pair(Prefs::GetInt("wl_level"), Prefs::GetInt("wl_xp")), std::pair(4, 950));

    profile.coins = 5;
    WorldGameBackup::CheckRestore(profile);
    EXPECT_EQ(profile.coins, 5) << "a profile with horses is never restored";
}

TEST(Backup, MembersAreWrittenInOrderAndFoundByName) {
    BinaryRecord record = *ReadBinaryRecord(WorldGameBackup().ToBytes());
    std::string names = record.className;
    for (const auto& member : record.members) names += " " + member.name;
    EXPECT_EQ(names,
              "Kestrune.World.WorldGameBackup coinsBk gemsBk winsBk eventsHeldBk horsesBk horseitemsBk currentLevelBk "
              "currentXpBk facility1 facility2 facility3 facility4");

    // Out of order, with an unknown member and with a truth value where coinsBk needs a number.
    // The unknown one is ignored and coinsBk keeps its default, while the others are found by
    // name.
    record.members = {{"facility4", true}, {"unknown", 3}, {"coinsBk", true}, {"gemsBk", 77}};
    EXPECT_EQ(WorldGameBackup::FromBytes(WriteBinaryRecord(record)),
              (WorldGameBackup{.gemsBk = 77, .facility4 = true}));
    record.className = "Another.Class";
    EXPECT_FALSE(WorldGameBackup::FromBytes(WriteBinaryRecord(record)));
}

TEST(Backup, AnUnreadableFileGivesTheDefaultsAndIsNotOverwritten) {
    ProfileData& profile = Launch();
    const std::string cut = WorldGameBackup{.coinsBk = 9000}.ToBytes().substr(0, 300);
    ASSERT_TRUE(Files::Write(kFile, cut));
    EXPECT_EQ(WorldGameBackup::LoadBackup(), WorldGameBackup());
    // A copy is due here, so the unreadable file is first set aside under another name with its
    // bytes unchanged.
    WorldGameBackup::CheckBackup(profile, true);
    EXPECT_EQ(Files::Read(std::string(kFile) + ".damaged"), cut);
}

}  // namespace
}  // namespace Kestrune
