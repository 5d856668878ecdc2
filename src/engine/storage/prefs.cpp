/*
 * Answers every read from a map in memory and notes which keys changed, so that a commit writes
 * only those. `Open` fills the map from the database, `Save` merely raises a flag, and
 * `CommitIfAsked` acts on it. The data folder must be open before `Open`, since the path comes
 * from there. Without a database the setters still work, and a commit leaves their keys pending.
 */
#include "engine/storage/prefs.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs_database.h"

namespace Kestrune::Prefs {
namespace {

const std::string kFileName = "prefs.sqlite";

std::optional<Database> database;
Values values;
Keys pending;  ///< Set or deleted since the last commit.
bool saveAsked = false;

template <class T>
const T* Find(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Value value) {
    // Setting an equal value of the same kind leaves the key out of the next commit.
    if (const auto found = values.find(key); found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    pending.emplace(key);
}

void ReadFile() {
    // Opened and read through a local first, so a failure leaves `values` and `database` as they
    // were.
    Database opened(Files::PathOf(kFileName));
    values = opened.ReadAll();
    database = std::move(opened);
}

void ReadFileOrStartAfresh() {
    try {
        ReadFile();
    } catch (const DatabaseError& error) {
        // Only damaged content justifies a new start. A locked or unreadable file may be sound, so
        // that error goes on to `Open`.
        if (!error.damaged) throw;
        Files::SetAside(kFileName);
        // The journal must go with its database, or SQLite could take it as belonging to the new
        // file.
        Files::SetAside(kFileName + "-wal");
        std::remove(Files::PathOf(kFileName + "-shm").c_str());  // Only an index of the journal.
        ReadFile();
    }
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool HasKey(std::string_view key) {
    return values.contains(key);
}

void DeleteKey(std::string_view key) {
    if (const auto found = values.find(key); found != values.end()) {
        // The key is copied before the erase because `key` may be a view of the very entry that
        // goes. A pending key absent from `values` is what `Database::Write` deletes.
        pending.emplace(key);
        values.erase(found);
    }
}

void DeleteAll() {
    for (const auto& [key, value] : values) pending.insert(key);
    values.clear();
}

const Values& all() {
    return values;
}

void Save() {
    saveAsked = true;
}

void Open() {
    // Values set before the first opening are dropped here, since `Close` clears them with no
    // database to commit to.
    Close();
    try {
        ReadFileOrStartAfresh();
    } catch (const DatabaseError& error) {
        throw std::runtime_error(fmt::format(
            "The saved game {} cannot be opened ({}). Check its permissions and the free space, or choose another "
            "folder with --data-dir.",
            Files::PathOf(kFileName), error.what()));
    }
}

void CommitIfAsked() {
    if (saveAsked) Commit();
}

void Commit() {
    // Lowered even if the write fails. The keys then wait for another `Save`, `Commit` or `Close`.
    saveAsked = false;
    if (!database || pending.empty()) return;
    try {
        database->Write(pending, values);
        pending.clear();
    } catch (const DatabaseError& error) {
        Log::Error("Could not save the game to {}: {}", Files::PathOf(kFileName), error.what());
    }
}

void Close() {
    // Comes first because it needs the database, the values and the pending keys that the next
    // lines discard.
    Commit();
    database.reset();
    values.clear();
    pending.clear();
}

}  // namespace Kestrune::Prefs
