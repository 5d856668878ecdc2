/*
 * Keeps a copy of the player's figures, horses, facilities and level in a file, and merges it back
 * when a profile has no horses. CheckBackup compares the current progress with marks in the
 * preferences, and Backup gathers the values and writes them through SaveBackup. CheckRestore
 * belongs at start-up, since it takes a set writing flag as left over from an earlier run. Both
 * directions go through ForEachMember, so one list of names defines the file's content.
 */
#include "player_data/backup/world_game_backup.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/binary_record.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "player_data/horse/stored_horse.h"
#include "player_data/levels/world_level_data.h"
#include "player_data/saturating.h"
#include "stable/facilities/world_facility_data.h"

namespace Kestrune {
namespace {

// FromBytes rejects a record with another class name, so changing this text makes existing copies
// unreadable. The library name is written but not compared on reading.
constexpr const char* kClassName = "Kestrune.World.WorldGameBackup";
constexpr const char* kLibraryName = "Kestrune, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

/// The coins must rise by more than this to be worth a copy.
constexpr int kCoinsMargin = 200;

/// By facility id, from 1.
constexpr bool WorldGameBackup::*kFacilities[] = {&WorldGameBackup::facility1, &WorldGameBackup::facility2,
                                                  &WorldGameBackup::facility3, &WorldGameBackup::facility4};

/// Calls `visit` with the name and the value of each member, in the file's order.
void ForEachMember(auto& record, auto visit) {
    // These names are the keys in the file: renaming one makes older copies fall back to that
    // member's default.
    visit("coinsBk", record.coinsBk);
    visit("gemsBk", record.gemsBk);
    visit("winsBk", record.winsBk);
    visit("eventsHeldBk", record.eventsHeldBk);
    visit("horsesBk", record.horsesBk);
    visit("horseitemsBk", record.horseitemsBk);
    visit("currentLevelBk", record.currentLevelBk);
    visit("currentXpBk", record.currentXpBk);
    visit("facility1", record.facility1);
    visit("facility2", record.facility2);
    visit("facility3", record.facility3);
    visit("facility4", record.facility4);
}

std::string FacilityKey(int facilityId) {
    return WorldFacility{.id = EFacilityID(facilityId)}.key();
}

void SetWritingFlag(int flag) {
    Prefs::SetInt(WorldGameBackup::lastbk_flag_key, flag);
    // Saved at once so that a run ending during the write leaves the 1 behind for CheckRestore to
    // find.
    Prefs::Save();
}

/// True when it was raised.
bool Raise(int& figure, int least) {
    if (figure >= least) return false;
    figure = least;
    return true;
}

/// Takes the newest horses first, in case not all fit. True when any was added.
bool RestoreHorses(const WorldGameBackup& copy, ProfileData& profile) {
    bool added = false;
    // Counts down from the last index: three horses are visited as 2, 1, 0, and an empty list ends
    // before i is used. Room is checked again before each horse.
    for (std::size_t i = copy.horsesBk.size(); i-- > 0 && profile.CanGetNewHorse();) {
        if (copy.horsesBk[i].empty()) continue;
        const std::string items = i < copy.horseitemsBk.size() ? copy.horseitemsBk[i] : "";
        if (const HorsePtr horse = ReadStoredHorse(copy.horsesBk[i], items)) added |= profile.AddHorse(horse);
    }
    return added;
}

}  // namespace

void WorldGameBackup::CheckBackup(const ProfileData& profile, bool checkFlag) {
    if (checkFlag && Prefs::GetInt(lastbk_flag_key) == 1) return;
    WorldLevelData level;
    level.Load();
    const int horseCount = int(profile.horses.size());
    // After a copy at 1000 coins, a rise to 1200 prompts none and 1201 does. The saturating sum
    // keeps the margin from overflowing near the largest int.
    const bool grown = level.currentLevel > Prefs::GetInt(lastbk_level_key, 1) ||
                       profile.coins > SaturatingSum(Prefs::GetInt(lastbk_coins_key), kCoinsMargin) ||
                       horseCount > Prefs::GetInt(lastbk_horses_key);
    if (!grown || !Backup(profile, level)) return;

    // All three marks are replaced whichever one prompted the copy, so a mark can also fall, such
    // as the coins after spending them and gaining a level.
    Prefs::SetInt(lastbk_coins_key, profile.coins);
    Prefs::SetInt(lastbk_horses_key, horseCount);
    Prefs::SetInt(lastbk_level_key, level.currentLevel);
    Prefs::Save();
}

void WorldGameBackup::CheckRestore(ProfileData& profile) {
    if (Prefs::GetInt(lastbk_flag_key) == 1) SetWritingFlag(0);
    if (profile.horses.empty() && HasBackup()) Restore(profile);
}

bool WorldGameBackup::Backup(const ProfileData& profile, const WorldLevelData& levelData) {
    WorldGameBackup copy{
        .coinsBk = profile.coins,
        .gemsBk = profile.gems,
        .winsBk = profile.wins,
        .eventsHeldBk = profile.eventsHeld,
        .currentLevelBk = levelData.currentLevel,
        .currentXpBk = levelData.currentXp,
    };
    // Both lists grow together, as RestoreHorses pairs them by index.
    for (const HorsePtr& horse : profile.horses) {
        copy.horsesBk.push_back(horse->GetDataString());
        copy.horseitemsBk.push_back(horse->GetItemsString());
    }
    for (int id = 1; const auto built : kFacilities) copy.*built = HasFacilty(id++) == 1;

    SetWritingFlag(1);
    const bool written = SaveBackup(copy);
    // Cleared after a failure too, since a flag left at 1 would make checks with checkFlag skip
    // later copies.
    SetWritingFlag(0);
    return written;
}

void WorldGameBackup::Restore(ProfileData& profile) {
    const WorldGameBackup copy = LoadBackup();

    bool raised = Raise(profile.coins, copy.coinsBk);
    raised |= Raise(profile.gems, copy.gemsBk);
    raised |= Raise(profile.wins, copy.winsBk);
    raised |= Raise(profile.eventsHeld, copy.eventsHeldBk);
    const bool added = RestoreHorses(copy, profile);
    if (raised || added) profile.SaveLocal(added);

    for (int id = 1; const auto built : kFacilities) {
        if (copy.*built) RestoreFacilty(id);
        ++id;
    }

    WorldLevelData level;
    level.Load();
    // Level and experience are raised separately: level 4 with 300 held and level 5 with 100
    // copied give level 5 with 300.
    Raise(level.currentLevel, copy.currentLevelBk);
    Raise(level.currentXp, copy.currentXpBk);
    level.Save();
}

bool WorldGameBackup::HasBackup() {
    return Files::Exists(kFileName);
}

bool WorldGameBackup::SaveBackup(const WorldGameBackup& record) {
    Log::Info("path {}", Files::PathOf(""));
    // An existing file that does not decode is set aside first, so the new copy does not overwrite
    // it.
    if (const auto old = Files::Read(kFileName); old && !FromBytes(*old)) Files::SetAside(kFileName);
    return Files::Write(kFileName, record.ToBytes());
}

WorldGameBackup WorldGameBackup::LoadBackup() {
    // With the defaults, Restore adds no horse and lifts coins and gems to the starting amounts at
    // most.
    return FromBytes(Files::Read(kFileName).value_or("")).value_or(WorldGameBackup());
}

int WorldGameBackup::HasFacilty(int facilityId) {
    return Prefs::GetInt(FacilityKey(facilityId));
}

void WorldGameBackup::RestoreFacilty(int facilityId) {
    Prefs::SetInt(FacilityKey(facilityId), 1);
}

BinaryRecord WorldGameBackup::GetObjectData() const {
    BinaryRecord record{.library = kLibraryName, .className = kClassName};
    ForEachMember(*this, [&](const char* name, const auto& value) { record.members.push_back({name, value}); });
    return record;
}

std::string WorldGameBackup::ToBytes() const {
    return WriteBinaryRecord(GetObjectData());
}

std::optional<WorldGameBackup> WorldGameBackup::FromBytes(std::string_view bytes) {
    const std::optional<BinaryRecord> record = ReadBinaryRecord(bytes);
    if (!record || record->className != kClassName) return std::nullopt;
    WorldGameBackup backup;
    ForEachMember(backup, [&](const char* name, auto& value) { record->Get(name, value); });
    return backup;
}

}  // namespace Kestrune
