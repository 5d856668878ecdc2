#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

/// The preferences store: whole numbers and texts by key, kept in `prefs.sqlite` in the data folder.
/// Until it is opened it lives in memory alone.
namespace Kestrune::Prefs {

using Value = std::variant<int, std::string>;

/// A key that is absent, or holds the other kind of value, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
const std::map<std::string, Value, std::less<>>& all();

/// Asks for everything written so far, and until the end of this frame, to be committed then as one transaction.
void Save();

// For the main loop.

/// Reads the store of the open data folder. A damaged file is set aside and the store starts empty.
void Open();
void CommitIfAsked();
/// Commits pending writes now. A failure is logged as an error, and they stay pending.
void Commit();
/// Commits, closes and forgets the values.
void Close();

}  // namespace Kestrune::Prefs
