#pragma once

#include <csignal>

#include <sys/resource.h>

namespace Kestrune::Testing {

/// While it lives no file can grow past a few bytes, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit full{.rlim_cur = 16, .rlim_max = _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before;
};

}  // namespace Kestrune::Testing
