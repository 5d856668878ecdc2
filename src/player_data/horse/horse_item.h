#pragma once

#include <string>

namespace Kestrune {

enum class EItemType { none = 0, saddle = 1, earPlug = 2, LegProtection = 3 };

/// A piece of tack. The catalogue owns every item for the whole run; all others hold a `const HorseItem*`.
struct HorseItem {
    /// Names one bonus: focus if there is one, else fitness, else morale.
    std::string desc() const;

    int id = 0;
    std::string name;
    EItemType itemType = EItemType::none;
    int confidenceImprove = 0;   ///< Morale.
    int conditionImprove = 0;    ///< Fitness.
    int mindfulnessImprove = 0;  ///< Focus.
    int coinsPrice = 0;
    int gemsPrice = 0;
    int levelRequired = 0;
};

}  // namespace Kestrune
