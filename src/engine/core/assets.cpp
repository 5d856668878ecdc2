/*
 * Locates the asset folder from the program's own path and serves files through an index built
 * once, on first use. Lookups use lower-case, normalised keys and consult only that index, so a
 * file added during the run is not found.
 */
#include "engine/core/assets.h"

#include <filesystem>
#include <fstream>
#include <map>

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace Kestrune {
namespace {

namespace fs = std::filesystem;

fs::path Root() {
    // Dropping two parts turns /opt/game/bin/app into /opt/game, under which both possible folders
    // are looked for.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path installed = prefix / "share/kestrune/assets";
    return fs::is_directory(installed) ? installed : prefix / "assets";
}

/// Every file by its lower-case path. Only what is in here can be opened, whatever a path says.
const std::map<std::string, fs::path>& Index() {
    static const auto index = [] {
        std::map<std::string, fs::path> files;
        const fs::path root = Root();
        std::error_code missingFolder;
        // Given an error code, a missing folder makes an empty index instead of an exception here;
        // the first read then reports its file.
        for (const auto& entry : fs::recursive_directory_iterator(root, missingFolder)) {
            if (entry.is_regular_file()) files[Strings::Lower(entry.path().lexically_relative(root).string())] = entry;
        }
        return files;
    }();
    return index;
}

std::string Key(std::string_view path) {
    // "models/../UI//Click.png" becomes "ui/click.png".
    return Strings::Lower(fs::path(path).lexically_normal().string());
}

}  // namespace

AssetError::AssetError(std::string_view path, std::string_view problem)
    : std::runtime_error(
          fmt::format("{} {}; restore it or install the game again", (Root() / path).string(), problem)) {}

bool Assets::Exists(std::string_view path) {
    return Index().contains(Key(path));
}

std::string Assets::Read(std::string_view path) {
    const auto found = Index().find(Key(path));
    if (found == Index().end()) throw AssetError(path, "is missing");
    // Opening at the end lets `tellg` give the size. If opening failed, the read below fails too
    // and throws, while an empty file reads as an empty string.
    std::ifstream file(found->second, std::ios::binary | std::ios::ate);
    std::string bytes(file ? std::size_t(file.tellg()) : 0, '\0');
    if (!file.seekg(0).read(bytes.data(), std::streamsize(bytes.size()))) throw AssetError(path, "cannot be read");
    return bytes;
}

std::vector<std::string> Assets::List(std::string_view folder) {
    // The closing slash keeps "ui" from also matching "ui2/click.png".
    const std::string prefix = folder.empty() ? "" : Key(std::string(folder) + "/");
    std::vector<std::string> paths;
    for (const auto& [path, file] : Index()) {
        if (path.starts_with(prefix)) paths.push_back(path);
    }
    return paths;
}

}  // namespace Kestrune
