#pragma once

#include <string_view>
#include <vector>

#include "player_data/horse/horse.h"

namespace Kestrune {

/// The 90 horses that are for sale and that the rivals ride. Whoever takes one shares the catalogue's own record.
class DefaultHorses {
public:
    // The mane colours.
    static constexpr Color C_branco = Color::Hex(0xA59686);
    static constexpr Color C_bgray = Color::Hex(0x787878);
    static constexpr Color C_bege = Color::Hex(0x7D643C);
    static constexpr Color C_bloro = Color::Hex(0xAF8C64);
    static constexpr Color C_brown = Color::Hex(0x672F14);
    static constexpr Color C_brownClaro = Color::Hex(0x7A502D);
    static constexpr Color C_brownEscuro = Color::Hex(0x501900);
    static constexpr Color C_bdark = Color::Hex(0x282828);

    static const DefaultHorses& instance();

    /// Null for an id that is not in the catalogue, such as a foal's.
    HorsePtr GetHorseById(std::string_view id) const;
    /// True for the eight mane colours.
    static bool IsDefaultColorCrina(Color color);

    std::vector<HorsePtr> horsesG2;  ///< The cheaper group, ids "1" to "43".
    std::vector<HorsePtr> horsesG1;  ///< The dearer group, ids "44" to "90".

private:
    DefaultHorses() { CretateHorses(); }
    void CretateHorses();
};

}  // namespace Kestrune
