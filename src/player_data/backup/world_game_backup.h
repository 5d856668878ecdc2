#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player_data/profile/profile_data.h"

namespace Kestrune {

struct BinaryRecord;
struct WorldLevelData;

/// A second copy of the player's progress, in a file beside the preferences. It brings back a profile that has lost
/// its horses.
struct WorldGameBackup {
    static constexpr std::string_view kFileName = "WorldDataBkp.dat";

    // The progress at the last copy.
    static constexpr std::string_view lastbk_coins_key = "lastbk_coins";
    static constexpr std::string_view lastbk_horses_key = "lastbk_horses";
    static constexpr std::string_view lastbk_level_key = "lastbk_level";
    /// 1 while a copy is being written.
    static constexpr std::string_view lastbk_flag_key = "lastbk_flag";

    /// Writes a copy when the level or the number of horses has risen since the last, or the coins by more than 200.
    /// A copy that fails is tried again by the next check. With `checkFlag`, none starts while one is being written.
    static void CheckBackup(const ProfileData& profile, bool checkFlag);
    /// For start-up, once the profile is loaded: restores the copy when the profile has no horse, and clears the flag
    /// of a run that ended during a copy.
    static void CheckRestore(ProfileData& profile);

    /// False when the file could not be written, which is logged; the last copy then stays.
    static bool Backup(const ProfileData& profile, const WorldLevelData& levelData);
    /// Merges the copy into the profile, the facilities and the level. It lowers nothing.
    static void Restore(ProfileData& profile);

    static bool HasBackup();
    static bool SaveBackup(const WorldGameBackup& record);
    /// The defaults when the file is missing or cannot be read.
    static WorldGameBackup LoadBackup();

    /// 1 when the facility is built.
    static int HasFacilty(int facilityId);
    static void RestoreFacilty(int facilityId);

    /// The twelve members by name.
    BinaryRecord GetObjectData() const;
    /// The file's content, in the MS-NRBF format.
    std::string ToBytes() const;
    /// Members are found by name; a missing one keeps its default. Nothing when the bytes do not hold this record.
    static std::optional<WorldGameBackup> FromBytes(std::string_view bytes);

    bool operator==(const WorldGameBackup&) const = default;

    int coinsBk = ProfileData::kStartingCoins;
    int gemsBk = ProfileData::kStartingGems;
    int winsBk = 0;
    int eventsHeldBk = 0;
    std::vector<std::string> horsesBk;      ///< Data strings, in the profile's order.
    std::vector<std::string> horseitemsBk;  ///< Items strings, in the same order.
    int currentLevelBk = 1;
    int currentXpBk = 0;
    bool facility1 = false;
    bool facility2 = false;
    bool facility3 = false;
    bool facility4 = false;
};

}  // namespace Kestrune
