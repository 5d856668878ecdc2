#pragma once

#include "player_data/horse/horse.h"

namespace Kestrune {

/// The figures of one ration, as whole numbers.
struct Ration {
    /// Ration 2 or 3; any other number is the free ration 1.
    static constexpr Ration Of(int type) {
        using H = Horse;
        switch (type) {
            case 2:
                return {H::FOOD_2_NAME, int(H::FOOD_INC_2), int(H::COND_LIMIT2), int(H::FOOD_COINS_2),
                        int(H::FOOD_GEM_2)};
            case 3:
                return {H::FOOD_3_NAME, int(H::FOOD_INC_3), int(H::COND_LIMIT3), int(H::FOOD_COINS_3),
                        int(H::FOOD_GEM_3)};
            default: return {H::FOOD_1_NAME, int(H::FOOD_INC_1), int(H::COND_LIMIT1), 0, 0};
        }
    }

    const char* name;
    int gain;   ///< Fitness.
    int limit;  ///< The most fitness that a horse has after eating it.
    int coins;
    int gems;
};

}  // namespace Kestrune
