#pragma once

#include <string_view>

namespace Kestrune {

enum class EWorldState {
    none = 0,  ///< While the intro shots run.
    intro = 1,
    menu = 2,   ///< The canvas options over the preview horse.
    world = 3,  ///< Riding or leading a horse.
    rider = 4,  ///< On foot.
};

/// The member's name, as it appears in preference keys.
constexpr std::string_view NameOf(EWorldState state) {
    constexpr std::string_view kNames[] = {"none", "intro", "menu", "world", "rider"};
    return kNames[int(state)];
}

}  // namespace Kestrune
