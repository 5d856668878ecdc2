/*
 * Holds one data folder open under a lock and reads, replaces and sets aside files in it by name.
 * `OpenDataFolder` must succeed first: without it `Exists` is false, `Read` gives nothing and
 * `Write` fails with a logged error. The folder's path and its locked descriptor are shared by
 * these functions and are set and cleared together.
 */
#include "engine/storage/files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace Kestrune::Files {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    Descriptor() = default;
    // `O_CLOEXEC` keeps a program started from this one from inheriting the descriptor, and with
    // it the folder's lock.
    Descriptor(const std::string& path, int flags) : _fd(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    // The old descriptor moves into `other` and is closed when that dies, so assigning a temporary
    // `Descriptor()` closes it at once.
    Descriptor& operator=(Descriptor&& other) {
        std::swap(_fd, other._fd);
        return *this;
    }
    ~Descriptor() {
        if (isOpen()) close(_fd);
    }

    bool isOpen() const { return _fd >= 0; }
    int fd() const { return _fd; }

private:
    int _fd = -1;
};

fs::path folderPath;
Descriptor heldFolder;  ///< Carries the lock, which the system lets go however the run ends.

// `write` may take only part of the bytes, so the rest is offered again. A call interrupted by a
// signal is repeated with nothing removed.
bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.fd(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

}  // namespace

void OpenDataFolder(const std::string& folder) {
    // Lets go of the earlier lock first. Opening the same folder twice would otherwise clash with
    // itself, since `flock` sets separate opens against each other even within one process.
    CloseDataFolder();
    const auto unwritable = [&](std::string_view reason) {
        return std::runtime_error(
            fmt::format("The data folder {} cannot be written ({}). Choose another with --data-dir.", folder, reason));
    };

    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw unwritable(error.message());
    Descriptor directory(folder, O_RDONLY | O_DIRECTORY);
    if (!directory.isOpen() || access(folder.c_str(), W_OK | X_OK) != 0) throw unwritable(std::strerror(errno));
    // Only `EWOULDBLOCK` means that someone else holds the lock. Other failures, as on a file
    // system without locks, do not stop the folder from being used.
    if (flock(directory.fd(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format(
            "Another running copy of the game is using the data folder {}. Close it, or choose another with "
            "--data-dir.",
            folder));
    }
    // Made absolute so that a later change of the working directory does not move the folder.
    folderPath = fs::absolute(folder);
    heldFolder = std::move(directory);
}

void CloseDataFolder() {
    heldFolder = Descriptor();
    folderPath.clear();
}

std::string PathOf(std::string_view name) {
    return folderPath / name;
}

bool Exists(std::string_view name) {
    return heldFolder.isOpen() && access(PathOf(name).c_str(), F_OK) == 0;
}

std::optional<std::string> Read(std::string_view name) {
    if (!heldFolder.isOpen()) return std::nullopt;
    // `O_NONBLOCK` keeps the open from hanging on a pipe; the test below then turns away whatever
    // is not a regular file.
    const Descriptor file(PathOf(name), O_RDONLY | O_NONBLOCK);
    struct stat status;
    if (!file.isOpen() || fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    std::string bytes;
    char buffer[16384];
    // Zero ends the file. A failure is -1, which enters the loop and is either retried or returned
    // as nothing.
    while (const ssize_t count = read(file.fd(), buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(buffer, std::size_t(count));
    }
    return bytes;
}

bool Write(std::string_view name, std::string_view bytes) {
    if (!heldFolder.isOpen()) {
        Log::Error("Could not write {}: no data folder is open", name);
        return false;
    }
    const std::string target = PathOf(name);
    const std::string beside = target + ".new";
    const Descriptor file(beside, O_WRONLY | O_CREAT | O_TRUNC);
    // The order matters: the content must reach the disk before the rename, or a power cut could
    // leave the target's name on an incomplete file.
    if (!file.isOpen() || !WriteAll(file, bytes) || fsync(file.fd()) != 0 ||
        rename(beside.c_str(), target.c_str()) != 0) {
        Log::Error("Could not write {}: {}", target, std::strerror(errno));
        unlink(beside.c_str());
        return false;
    }
    // Syncs the folder's entry so that the rename also outlasts a power cut. The new file is
    // already in place, so the result stays true either way.
    fsync(heldFolder.fd());
    return true;
}

void SetAside(std::string_view name) {
    if (!Exists(name)) return;
    std::string aside = fmt::format("{}.damaged", name);
    // Earlier copies are kept: the names run `.damaged`, `.damaged-2`, `.damaged-3` and so on.
    for (int n = 2; Exists(aside); ++n) aside = fmt::format("{}.damaged-{}", name, n);
    if (rename(PathOf(name).c_str(), PathOf(aside).c_str()) == 0) {
        Log::Warning("{} cannot be read and was set aside as {}", PathOf(name), aside);
    } else {
        Log::Error("Could not set {} aside: {}", PathOf(name), std::strerror(errno));
    }
}

}  // namespace Kestrune::Files
