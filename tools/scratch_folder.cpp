#include <filesystem>

#include <fmt/core.h>
#include <unistd.h>

#include "support/testing.h"

namespace Kestrune {

/// The measuring tools play as the tests do, in a data folder for each process, which they remove when done.
const std::string& Testing::DataFolder() {
    static const std::string folder =
        std::filesystem::temp_directory_path() / fmt::format("kestrune-tool-{}", getpid());
    return folder;
}

}  // namespace Kestrune
