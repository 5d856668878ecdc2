/*
 * Checks that settings and files outlive a restart, a killed process, a full disk and a damaged
 * database. The prefs tests open the data folder before the prefs, then compare two views: what
 * Prefs holds in memory, and what CommittedInt reads from the SQLite file over a connection of its
 * own. A value that is set reaches the file on a commit, on closing, or in a frame that follows a
 * save.
 */
#include <csignal>
#include <filesystem>
#include <fstream>

#include <sqlite3.h>

#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "support/full_disk.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

using Testing::FullDisk;
using testing::HasSubstr;
using testing::ThrowsMessage;

void Launch() {
    Files::OpenDataFolder(Testing::DataFolder());
    Prefs::Open();
}

/// What another program would find in the file now; -1 for no entry.
int CommittedInt(const std::string& key) {
    sqlite3* database = nullptr;
    sqlite3_open(Files::PathOf("prefs.sqlite").c_str(), &database);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(database, "SELECT value FROM prefs WHERE key = ?", -1, &query, nullptr);
    // SQLITE_STATIC makes SQLite keep the pointer without copying the text, which holds because
    // key outlives the query.
    sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_STATIC);
    const int value = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : -1;
    sqlite3_finalize(query);
    sqlite3_close(database);
    return value;
}

TEST(Prefs, ValuesKeepTheirKindAcrossARestart) {
    // Edge cases: the lowest int, digits that must stay text, an empty string, a key that would
    // break SQL pasted together, and bytes that are not valid UTF-8.
    const std::map<std::string, Prefs::Value, std::less<>> stored = {
        {"number", -2147483647 - 1}, {"digits", "06"}, {"empty", ""}, {"x'); DROP TABLE prefs;--", "马\n\xff"}};
    Launch();
    Prefs::SetInt("deleted", 1);
    Prefs::Commit();
    // The row is already committed, so closing has to remove it from the file, or it would turn up
    // in all() below.
    Prefs::DeleteKey("deleted");
    for (const auto& [key, value] : stored) {
        value.index() == 0 ? Prefs::SetInt(key, get<int>(value)) : Prefs::SetString(key, get<std::string>(value));
    }
    Prefs::Close();
    EXPECT_TRUE(Prefs::all().empty());

    Prefs::Open();
    EXPECT_EQ(Prefs::all(), stored);
    EXPECT_EQ(Prefs::GetInt("digits", 7), 7);
    EXPECT_EQ(Prefs::GetString("number", "none"), "none");
}

TEST(Prefs, AKillLosesTheWholeFrameAndNothingBefore) {
    Testing::InOwnProcess([] {
        Launch();
        Prefs::SetInt("coins", 600);
        Prefs::Save();
        // Set after Save yet expected in the file: the write happens in the frame and takes
        // whatever is set by then.
        Prefs::SetInt("horsesnum", 0);
        Testing::RunFrames(1);
        Prefs::SetInt("coins", 100);
        // No frame follows this save, so 100 is lost with the process and 600 stands.
        Prefs::Save();
    });
    Launch();
    EXPECT_EQ(Prefs::GetInt("coins"), 600);
    EXPECT_EQ(Prefs::GetInt("horsesnum", -1), 0);
}

TEST(Prefs, AFailedSaveLeavesTheLastStateAndIsTriedAgainWithTheNext) {
    Launch();
    Prefs::SetInt("coins", 600);
    Prefs::Commit();
    {
        const FullDisk full;
        Testing::ExpectError("Could not save");
        Prefs::SetInt("coins", 100);
        Prefs::Commit();
    }
    // A frame without a new save does not try again, even with room on the disk. The Save below
    // then carries the 100 that was set earlier.
    Testing::RunFrames(1);
    EXPECT_EQ(CommittedInt("coins"), 600);

    Prefs::Save();
    Testing::RunFrames(1);
    EXPECT_EQ(CommittedInt("coins"), 100);
}

TEST(Prefs, EachDamagedFileIsSetAsideUnderANameOfItsOwn) {
    Launch();
    for (int i = 0; i < 500; ++i) Prefs::SetString("key" + std::to_string(i), "some text");
    Prefs::Close();
    const std::string sound = *Files::Read("prefs.sqlite");
    // Three kinds of damage: no database at all, a file cut in half, and bytes 12288 to 16383
    // overwritten. The rows must keep their order, as the number in a name depends on the files
    // set aside before it.
    const std::pair<std::string, std::string> cases[] = {
        {"prefs.sqlite.damaged", std::string(3000, 'x')},
        {"prefs.sqlite.damaged-2", sound.substr(0, sound.size() / 2)},
        {"prefs.sqlite.damaged-3", std::string(sound).replace(3 * 4096, 4096, 4096, '\xff')},
    };
    for (const auto& [aside, bytes] : cases) {
        ASSERT_TRUE(Files::Write("prefs.sqlite", bytes));
        Prefs::Open();
        EXPECT_TRUE(Prefs::all().empty()) << aside;
        Prefs::SetInt("coins", 1);
        Prefs::Close();
        EXPECT_EQ(CommittedInt("coins"), 1) << aside;
    }
    for (const auto& [aside, bytes] : cases) EXPECT_TRUE(Files::Read(aside) == bytes) << aside;
}

TEST(Files, AFailedWriteKeepsTheOldFileAndLeavesNoOther) {
    Files::OpenDataFolder(Testing::DataFolder());
    ASSERT_TRUE(Files::Write("a.dat", "old"));
    {
        const FullDisk full;
        Testing::ExpectError("Could not write");
        EXPECT_FALSE(Files::Write("a.dat", std::string(100, 'n')));
    }
    EXPECT_EQ(Files::Read("a.dat"), "old");
    // A count of one means that a.dat is alone, with no half-written file beside it.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(Testing::DataFolder())), 1);
}

TEST(Files, AFolderThatIsHeldOrCannotBeMadeIsRefusedWithAdvice) {
    const std::string folder = Testing::DataFolder() + "/made/on/demand";
    Files::OpenDataFolder(folder);
    Testing::InOwnProcess([&] {
        EXPECT_THAT([&] { Files::OpenDataFolder(folder); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("Another running copy")));
    });
    Files::CloseDataFolder();
    Testing::InOwnProcess([&] { Files::OpenDataFolder(folder); });

    std::ofstream(folder + "/file") << "in the way";
    EXPECT_THAT([&] { Files::OpenDataFolder(folder + "/file/below"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot be written")));
}

}  // namespace
}  // namespace Kestrune
