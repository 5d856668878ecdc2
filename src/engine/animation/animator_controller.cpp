/*
 * Splits the points of a blend into two parallel lists, so that the threshold at an index belongs
 * to the motion there.
 */
#include "engine/animation/animator_controller.h"

namespace Kestrune {

Motion Motion::Blend(std::string parameter, std::vector<std::pair<float, Motion>> points) {
    Motion blend;
    blend.parameter = std::move(parameter);
    for (auto& [threshold, motion] : points) {
        blend.thresholds.push_back(threshold);
        blend.blended.push_back(std::move(motion));
    }
    return blend;
}

}  // namespace Kestrune
