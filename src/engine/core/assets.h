#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrune {

/// A file that the game ships with is missing or broken. It ends the run with one line that says what to do.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view path, std::string_view problem);
};

/// The files below `assets/`, which is found beside the program. Paths such as "models/horse.glb" ignore letter case.
namespace Assets {

bool Exists(std::string_view path);
/// Throws `AssetError`.
std::string Read(std::string_view path);
/// The paths of all files in a folder and below it, sorted.
std::vector<std::string> List(std::string_view folder = {});

}  // namespace Assets
}  // namespace Kestrune
