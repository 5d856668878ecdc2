#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Files in the player's data folder, by plain name.
namespace Kestrune::Files {

/// Creates the folder when it is missing and holds it against other running copies. Throws `std::runtime_error`
/// with one line for the player when it cannot be written or is held.
void OpenDataFolder(const std::string& folder);
void CloseDataFolder();

std::string PathOf(std::string_view name);
bool Exists(std::string_view name);
std::optional<std::string> Read(std::string_view name);
/// Writes beside the target, syncs and renames over it. On failure it logs an error and the old file stays.
[[nodiscard]] bool Write(std::string_view name, std::string_view bytes);
/// Renames a file that cannot be read to a name that is not taken.
void SetAside(std::string_view name);

}  // namespace Kestrune::Files
