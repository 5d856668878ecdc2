#pragma once

#include <string>

namespace Kestrune {

/// A horse in its two text forms, as test code passes it around.
struct resultTest {
    std::string horsedata;
    std::string horseitems;
};

}  // namespace Kestrune
