#include "world/routes/waypoint.h"

#include <algorithm>

namespace Kestrune {

void Waypoint::AddNeighbor(Waypoint& aWP) {
    if (std::ranges::find(neighbors, &aWP, &Ref<Waypoint>::get) == neighbors.end()) neighbors.push_back(aWP);
}

}  // namespace Kestrune
