/*
 * Holds the plan of the farm: the shape of the ground, the spots of buildings, the lanes, the
 * routes, and the waypoints with their links. Everything is worked out once, when the layout is
 * first asked for, and is read-only afterwards. The terrain is sampled first because spots and
 * routes take their heights from it. Yard spots come next, as doors, stalls and action places are
 * measured from them. Waypoints are shared by position, so paths that name the same point join
 * into one network.
 */
#include "scenes/farm/farm_layout.h"

namespace Kestrune {
namespace {

constexpr float kReach = 725;  ///< From the yard to the boundary.
// Centred on the origin and reaching 880 each way, which leaves room beyond the boundary, at most
// about 814 out. The cell size divides it evenly: 1760 / 22 = 80 cells a side.
constexpr Rect kArea{{-880, -880}, {1760, 1760}};
constexpr float kCellSize = 22;
constexpr float kStallWidth = 16;
constexpr int kStalls = 6;
// Used for the hill in the terrain and for the windmill itself, so the mill stays on top.
constexpr Vec2 kWindmillHill{-330, 400};

// Where the lanes leave the yard, and where they meet the ride that goes round the farm.
constexpr Vec2 kYardWest{-62, 14}, kYardEast{62, 14}, kYardSouth{0, -42};
// Shared by the lanes and the ride, so that their ends meet exactly.
constexpr Vec2 kRideWest{-560, 40}, kRideEast{570, -20}, kRideSouth{20, -560}, kRideNorth{40, 560};

const Path kWestLane{kYardWest, {-115, 12}, {-190, 8}, {-270, 14}, {-400, 60}, kRideWest};
const Path kEastLane{kYardEast, {120, 14}, {200, 14}, {280, 14}, {420, 30}, kRideEast};
const Path kSouthLane{kYardSouth, {0, -95}, {0, -170}, {0, -260}, {-25, -400}, kRideSouth};
// Starts on a point of the east lane, as the mill lane does on the west lane. Move one and the
// other has to follow.
const Path kNorthLane{{280, 14}, {215, 110}, {185, 230}, {130, 400}, kRideNorth};
const Path kMillLane{{-270, 14}, {-275, 130}, {-235, 260}, {-292, 362}};
const Path kRide{kRideWest, {-540, 300}, {-420, 530}, {-190, 585}, kRideNorth,   {320, 500},   {530, 300},
                 kRideEast, {520, -290}, {320, -500}, kRideSouth,  {-280, -560}, {-520, -340}, kRideWest};

// The edges are given in reverse, so the result is 1 at the centre and falls to 0 at the radius
// and beyond.
float Hump(Vec2 point, Vec2 centre, float radius) {
    return SmoothStep(radius, 0, Length(point - centre));
}

/// Between a circle and a square.
Path RoundedBoundary() {
    Path boundary = Oval({0, 0}, {1, 1}, 96);
    for (Vec2& point : boundary) {
        // Scales each point until |x|³ + |y|³ equals kReach³. On an axis that gives 725, on a
        // diagonal 725 / 0.891, about 814.
        point *= kReach / std::cbrt(std::pow(std::abs(point.x), 3.f) + std::pow(std::abs(point.y), 3.f));
    }
    return boundary;
}

std::vector<Vec3> LoopOn(const Terrain& terrain, const Path& loop) {
    std::vector<Vec3> route;
    // Leaves out the last point, which in a closed loop repeats the first. Writing i + 1 on the
    // left also keeps an empty loop from wrapping below zero.
    for (std::size_t i = 0; i + 1 < loop.size(); ++i) route.push_back(terrain.At(loop[i]));
    return route;
}

/// Out along one side of a lane and back along the other.
Path ThereAndBack(const Path& lane, float aside) {
    // The way back is reversed so that the two sides join at the far end, and the first point is
    // added again to close the loop. The lane must not be empty.
    Path loop = Shifted(lane, aside);
    const Path back = Shifted(lane, -aside);
    loop.insert(loop.end(), back.rbegin(), back.rend());
    loop.push_back(loop.front());
    return loop;
}

}  // namespace

const FarmLayout& FarmLayout::Get() {
    // Built on the first call and shared by all later ones.
    static const FarmLayout layout;
    return layout;
}

FarmLayout::FarmLayout() : terrain(kArea), boundary(RoundedBoundary()) {
    // The terrain starts with its area only and is replaced here by one sampled from HeightAt,
    // which reads the pond's fields, so those must have their values by now. The steps below need
    // the finished heights.
    terrain = Terrain(
        kArea, [this](Vec2 point) { return HeightAt(point); }, kCellSize);
    PlaceYard();
    LayLanes();
    LayWaypoints();
    PlaceActions();
    PlaceJumps();
}

float FarmLayout::HeightAt(Vec2 point) const {
    const float rolling = 6 + 17 * Noise(point, 520, 3) + 4.5f * Noise(point, 210, 8);
    const float hills = 46 * Hump(point, kWindmillHill, 330) + 26 * Hump(point, {400, -400}, 300) +
                        20 * Hump(point, {60, 470}, 280) - 12 * Hump(point, {-200, -470}, 260);
    const float rim = (34 + 22 * Noise(point, 600, 5)) * SmoothStep(600, 960, Length(point));
    // Nought inside an ellipse round the yard and 1 from 2.1 times its size, so the yard lies
    // level at height 0. The stable at (0, 80) comes to about 0.59 and is well inside.
    const float fromYard = SmoothStep(1, 2.1f, Length((point - Vec2(-20, -20)) / Vec2(275, 170)));
    // The noise makes the distance waver by a share of itself, which gives the pond an uneven
    // shore.
    const float fromPond = Length((point - pondCentre) / pondRadii) * (1 + 0.12f * Noise(point, 150, 2));
    const float land = (rolling + hills + rim) * fromYard * SmoothStep(1.1f, 2.7f, fromPond);
    // The bowl goes down to 2.1 times the pond level in the middle. At a distance of 1 it is still
    // 1.05 times that level, so the water's edge falls just outside; by 1.3 the bowl has run out.
    return land + 2.1f * pondLevel * SmoothStep(1.3f, 0.7f, fromPond);
}

Spot FarmLayout::Before(const Spot& spot, Vec2 offset, float turn) const {
    // The offset is taken in the spot's own directions. Before the stable at (0, 80), facing 180,
    // an offset of 14 ahead gives (0, 66). The yaw is wrapped, so 270 + 180 becomes 90.
    return At(Beside(OnMap(spot.position), spot.yaw, offset), Repeat(spot.yaw + turn, 360));
}

void FarmLayout::PlaceYard() {
    stable = At({0, 80}, 180);
    barn = At({-102, 66}, 125);
    breedingBarn = At({-184, 52}, 175);
    office = At({90, 60}, 228);
    windmill = At(kWindmillHill, 140);
    feedStation = At({-80, -12}, 90);
    hitchRail = At({-58, -46}, 60);
    washStand = At({79, -14}, 228);
    eventArch = At({200, 14}, 270);
    trainingArch = At({-190, -26}, 0);

    // Centres the row on the stable: the offsets run 40, 24, 8, -8, -24, -40 to its right. As the
    // stable faces 180, the first stall is at x -40 on the map.
    for (int i = 0; i < kStalls; ++i)
        stalls.push_back(Before(stable, {kStallWidth * ((kStalls - 1) / 2.f - float(i)), 4}));
    // The middle kennel stands 2 further back and the outer two are turned by 10, which makes a
    // shallow arc. Each pet spot has the index of its kennel.
    for (int i = 0; i < 3; ++i) {
        kennels.push_back(At({130 + 10 * float(i), i == 1 ? 48 : 46}, 170 + 10 * float(i)));
        petSpots.push_back(Before(kennels.back(), {0, 8}));
    }

    playerStart = At({15, -30}, 355);
    previewHorse = At({24, 30}, 235);
    showHorse = At({-44, 30}, 190);
    showRider = At({52, 32}, 215);
    stableDoor = Before(stable, {0, 14});
    barnDoor = Before(barn, {0, 31});
    breedingDoor = Before(breedingBarn, {0, 23});
    officeDoor = Before(office, {0, 22});
    standingSpots = {At({-30, 60}, 150),  At({32, 60}, 215),   At({44, -48}, 300),   At({-34, -58}, 30),
                     At({52, -112}, 290), At({-58, -178}, 60), At({108, -128}, 200), At({-128, -8}, 75),
                     At({116, -8}, 290),  At({70, -205}, 330), At({-120, -240}, 20), At({165, -190}, 250)};
}

void FarmLayout::LayLanes() {
    for (const Path& lane : {kWestLane, kEastLane, kSouthLane, kNorthLane, kMillLane, kRide})
        lanes.push_back(Curved(lane));
    // A straight spur from the west lane through the training arch, ending 8 beyond it.
    lanes.push_back({{-190, 8}, {-190, -34}});

    const Path ride = Curved(kRide, 40);
    // The ride is used in both directions. Each copy is shifted by 4 relative to its own heading,
    // so riders who meet pass 8 apart.
    for (const Path& loop : {Shifted(ride, 4), Shifted(Path(ride.rbegin(), ride.rend()), 4),
                             ThereAndBack(Curved(kSouthLane, 40), 4.5f), ThereAndBack(Curved(kNorthLane, 40), 4.5f)}) {
        ridingRoutes.push_back(LoopOn(terrain, loop));
    }
    for (const Path& loop : {Oval({0, 2}, {18, 18}, 10), ThereAndBack({{-60, 14}, {-115, 12}, {-170, 9}}, 6),
                             ThereAndBack({{60, 14}, {120, 14}, {180, 14}}, 6), Box({0, 51}, {84, 6})}) {
        strollRoutes.push_back(LoopOn(terrain, loop));
    }
}

int FarmLayout::WaypointAt(Vec2 point) {
    for (int i = 0; i < int(waypoints.size()); ++i) {
        // A point within 1 of a known waypoint counts as that waypoint; this is how separate paths
        // come to share a junction. New ones are only appended, so indices already given out stay
        // valid.
        if (Length(OnMap(waypoints[i]) - point) < 1) return i;
    }
    waypoints.push_back(terrain.At(point));
    return int(waypoints.size()) - 1;
}

void FarmLayout::Link(const Path& path) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Taken before the call below so that new waypoints are numbered in the order of the path.
        // A path of fewer than two points adds nothing.
        const int from = WaypointAt(path[i - 1]);
        links.emplace_back(from, WaypointAt(path[i]));
    }
}

void FarmLayout::LayWaypoints() {
    // The player's horses are set down on these, so they stay within a short walk of the yard.
    Link({{0, -22}, {-26, -14}, {-32, 12}, {-20, 40}, {0, 44}, {20, 42}, {34, 12}, {26, -14}, {0, -22}, kYardSouth});
    // Begins at (-32, 12), a point of the loop above, and is joined to it by that alone. A start
    // more than 1 away from it would leave this branch cut off.
    Link({{-32, 12}, kYardWest, {-90, 13}, {-115, 12}, {-152, 10}, {-190, 8}});
    Link({{34, 12}, kYardEast, {90, 14}, {120, 14}, {160, 14}});
    Link({kYardSouth, {0, -68}, {0, -95}, {0, -132}, {0, -170}});
    Link({{0, -132}, {44, -132}, {85, -150}, {60, -180}, {44, -132}});
}

void FarmLayout::PlaceActions() {
    const auto place = [this](const Spot& horse, Vec2 linkedTo, Vec2 approach, Vec3 camera) {
        // Linking first creates the horse's waypoint, which the lookup below then finds again. The
        // approach is looked up but not linked, so it must match a point laid in LayWaypoints, or
        // it becomes a waypoint with no links.
        Link({linkedTo, OnMap(horse.position)});
        return ActionPlace{horse,
                           WaypointAt(OnMap(horse.position)),
                           WaypointAt(approach),
                           {horse.Offset(camera), horse.Offset({0, 3.7f, 1})}};
    };
    // The turn of 180 makes the horse face what it stands before; the 90 used for grooming and
    // washing puts it side on.
    feeding = place(Before(feedStation, {0, 8}, 180), {-32, 12}, {0, -22}, {-20, 6.6f, -2});
    grooming = place(Before(hitchRail, {0, 8}, 90), {-26, -14}, {26, -14}, {-19, 6.8f, -7});
    washing = place(Before(washStand, {0, 9}, 90), {26, -14}, {0, -22}, {-19, 6.8f, -7});
    events = place(Before(eventArch, {0, 4}, 180), {160, 14}, {120, 14}, {-8, 9, -30});
    training = place(Before(trainingArch, {0, 4}, 180), {-190, 8}, {-115, 12}, {-8, 9, -28});
}

// In the two lines the jumps are 130 apart, less than the 150 kept free for each, so their runways
// overlap into one open strip.
void FarmLayout::PlaceJumps() {
    // A schooling line down the meadow east of the paddocks, one in the west, and single ones beside the ride.
    jumps = {{"jump_logs", At({290, -90}, 180)},   {"jump_brush", At({290, -220}, 180)},
             {"jump_rails", At({290, -350}, 180)}, {"jump_bales", At({-350, -110}, 180)},
             {"jump_coop", At({-350, -240}, 180)}, {"jump_trunk", At({-350, -370}, 180)},
             {"jump_wall", At({-90, 380}, 90)},    {"jump_logs", At({40, 380}, 90)},
             {"jump_trunk", At({150, -420}, 90)},  {"jump_brush", At({-150, -430}, 90)},
             {"jump_rails", At({-430, 190}, 0)}};
}

}  // namespace Kestrune
