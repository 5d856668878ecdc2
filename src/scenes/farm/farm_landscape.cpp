/*
 * Paints the farm's ground and sets up its buildings, fences, water and plants in one Landscape,
 * which is then finished into the objects the scene uses. Positions come partly from FarmLayout
 * and partly from coordinates written here, so moving something in the layout can mean moving its
 * neighbours here too. The builders share the ground paint: besides colour it records which ground
 * is reserved. Lanes, horse paths and runways are reserved early, and the woods and wayside
 * flowers come last, when the ground to be kept free is known.
 */
#include "scenes/farm/farm_landscape.h"

#include "scenes/farm/farm_layout.h"

namespace Kestrune {
namespace {

// Also sets how much ground is reserved along a lane and how far out the wayside flowers of
// PlantWoods stand.
constexpr float kLaneWidth = 19;
constexpr Placing kJumpable{.footing = Footing::jumpable};
constexpr Placing kOrnament{.detail = Detail::medium};
/// Islands of grass between the ways across the yard.
const Path kLawns[] = {{{-34, -50}, {-30, -36}, {-15, -34}, {-12, -56}, {-34, -50}},
                       {{18, -56}, {21, -36}, {38, -30}, {52, -48}, {18, -56}},
                       {{46, 5}, {74, 3}, {66, -6}, {48, -5}, {46, 5}},
                       {{-78, 24}, {-56, 23}, {-60, 31}, {-76, 34}, {-78, 24}}};

// Only the map position and yaw of the spot are used; its height is dropped.
void Place(Landscape& land, std::string_view prop, const Spot& spot, const Placing& how = {}) {
    land.Place(prop, OnMap(spot.position), spot.yaw, how);
}

/// The point `offset` (right, ahead) from a spot.
Vec2 Near(const Spot& spot, Vec2 offset) {
    return Beside(OnMap(spot.position), spot.yaw, offset);
}

void PaintLanes(Landscape& land, const FarmLayout& farm) {
    GroundPaint& paint = land.paint();
    // Each lane is reserved 1 wider on either side than it is painted, 21 against 19. The two
    // narrow strips 3.6 from the middle give it a pair of tracks.
    for (const Path& lane : farm.lanes) {
        paint.Lane(lane, kLaneWidth);
        paint.Reserve(lane, kLaneWidth + 2);
        for (float side : {-3.6f, 3.6f}) paint.Shade(Shifted(lane, side), 1, -0.1f, 2.2f);
    }
    // A broad apron, from 2 behind each door to 22 in front of it, so that no gap shows at the
    // threshold.
    for (const Spot& door : {farm.barnDoor, farm.breedingDoor}) {
        paint.Lane({Near(door, {0, -2}), Near(door, {0, 22})}, 24);
    }
    paint.Fill(Oval(Near(farm.kennels[1], {0, 5}), {17, 8}), Surface::sand);
    paint.Lane({Near(farm.kennels[1], {0, 8}), Near(farm.kennels[1], {2, 28})}, 6);

    // Painted after the lanes so that it covers their inner ends: the west lane starts at x -62,
    // while the yard reaches to about -74 there. The first point is repeated at the end to close
    // the outline.
    const Path yard = Curved({{0, 72},
                              {50, 70},
                              {66, 48},
                              {72, 14},
                              {78, -20},
                              {54, -44},
                              {0, -52},
                              {-50, -52},
                              {-78, -22},
                              {-74, 14},
                              {-72, 48},
                              {-50, 70},
                              {0, 72}});
    paint.Fill(yard, Surface::earth);
    // From here on the order matters, as each layer lies on the one before: earth, then cobbles,
    // then grass.
    paint.Fill(Oval({0, 2}, {36, 36}), Surface::cobbles);
    paint.Fill(Box({0, 60}, {100, 24}), Surface::cobbles);
    // Joins the round court, which ends at z 2 + 36 = 38, to the cobbles before the stable, which
    // begin at 60 - 12 = 48.
    paint.Lane({{0, 30}, {0, 55}}, 22, Surface::cobbles);
    paint.Lane({Near(farm.officeDoor, {0, -4}), {28, 14}}, 9, Surface::cobbles);
    paint.Fill(Box(Near(farm.washStand, {0, 6}), {17, 15}, farm.washStand.yaw), Surface::cobbles);
    // A lane of a single point is a disc, here 26 across, in the middle of the cobbles; BuildYard
    // puts the well on it.
    paint.Lane({{0, 2}}, 26, Surface::grass);
    // This lawn is not in kLawns because BuildYard plants it by hand with rows of its own.
    paint.Fill(Curved({{13, 30}, {15, 44}, {34, 46}, {50, 44}, {40, 30}, {26, 22}, {13, 30}}, 5), Surface::grass);
    for (const Path& lawn : kLawns) paint.Fill(Curved(lawn, 5), Surface::grass);
    // Links hold indices into the waypoints. Keeping a strip 8 wide free along each one stops
    // scattered plants from standing in a horse's way.
    for (const auto& [from, to] : farm.links)
        paint.Reserve({OnMap(farm.waypoints[from]), OnMap(farm.waypoints[to])}, 8);
    for (const Spot& spot : farm.standingSpots) paint.Reserve({OnMap(spot.position)}, 10);
}

void BuildYard(Landscape& land, const FarmLayout& farm) {
    Place(land, "stable", farm.stable);
    // The box is given no yaw, which fits only while the stable stands square to the map, as it
    // does at 180. At a slant it would need the yaw passed on, as PaintLanes does for the wash
    // stand.
    land.paint().Reserve(Box(OnMap(farm.stable.position), {98, 20}));
    Place(land, "barn", farm.barn);
    Place(land, "breeding_barn", farm.breedingBarn);
    Place(land, "office", farm.office);
    Place(land, "feed_station", farm.feedStation);
    Place(land, "hitch_rail", farm.hitchRail);
    Place(land, "wash_stand", farm.washStand);
    const char* kennels[] = {"kennel_red", "kennel_blue", "kennel_green"};
    // Pairs the props with the layout's kennels by index, so the layout must hold at least three.
    for (int i = 0; i < 3; ++i) Place(land, kennels[i], farm.kennels[i]);
    // Left open between its two ends at z 34, the side the kennels face.
    land.Run("picket_fence", {{118, 34}, {120, 54}, {140, 58}, {160, 54}, {162, 34}});

    land.Place("well", {0, 2}, 10);
    // A ring of radius 9, which stays inside the grass disc of radius 13.
    land.Row("daisies", Oval({0, 2}, {9, 9}), 9, {.scale = 0.8f, .detail = Detail::medium});
    for (const Path& lawn : kLawns) {
        // The yaw is worked out from the position, so bushes differ from each other yet come out
        // the same at every build. The first lawn spans x -34 to -12, so its middle is -23 and its
        // bush is turned by -207.
        const Vec2 middle = BoundsOf(lawn).centre();
        land.Place("rose_bush", middle, middle.x * 9, {.scale = 0.8f, .detail = Detail::medium});
        land.Place("buttercups", middle + Vec2(5, -1), 0, kOrnament);
        land.Place("lupins", middle - Vec2(5, 0), 0, {.scale = 0.8f, .detail = Detail::medium});
    }
    land.Row("lupins", {{28, 44}, {38, 44}}, 10, {.scale = 0.75f});
    land.Row("daisies", {{33, 42}, {45, 42}}, 12, kOrnament);
    land.Place("buttercups", {15, 37}, 0, kOrnament);
    land.Place("cart", Near(farm.barn, {-27, 22}), 50);
    land.Place("hay_bales", Near(farm.barn, {15, 30}), farm.barn.yaw);
    land.Place("hay_bales", Near(farm.feedStation, {14, -3}), 70);
    land.Place("barrels", {-55, 72}, 170);
    land.Place("barrels", Near(farm.breedingBarn, {20, 22}), 180);
    land.Place("wheelbarrow", {-55, 60}, 205, kOrnament);
    land.Place("water_trough", {57, 72}, 190);
    land.Place("bench", Near(farm.office, {11.5f, 15.5f}), farm.office.yaw);
    // Sets things in pairs, mirrored about x = 0 or, beside a building, about that building's own
    // middle line. The lamp posts at z 27 and 1 stand either side of z 14, where the west and east
    // lanes leave the yard, with the bunting hung across.
    for (float side : {-1.f, 1.f}) {
        land.Place("planter", Near(farm.office, {side * 6.5f, 20}), 0, kOrnament);
        land.Place("planter", Near(farm.breedingBarn, {side * 10.5f, 21}), 0, kOrnament);
        land.Place("planter", {side * 48.5f, 67.5f}, 0, kOrnament);
        land.Place("lamp_post", {side * 16, -54});
        land.Place("lamp_post", {side * 86, 27}, 90);
        land.Place("lamp_post", {side * 86, 1}, 90);
        land.Bunting({side * 86, 27}, {side * 86, 1}, 12.3f);
        // The two walls start at x -16 and 16. That leaves an opening of 32 for the south lane,
        // where the farm arch stands.
        land.Run("stone_wall", {{side * 16, -80}, {side * 52, -78}, {side * 86, -60}, {side * 100, -34}}, kJumpable);
        land.Place("stone_pillar", {side * 100.5f, -33}, side * 28);
        land.Row("rose_bush", {{side * 24, -73}, {side * 50, -71}, {side * 80, -55}}, 15, kOrnament);
        land.Row("lupins", {{side * 31, -72}, {side * 57, -67}, {side * 90, -42}}, 16, kOrnament);
    }
    land.Place("farm_arch", {0, -80}, 180);
    land.Place("signpost_cup", {110, 1}, 280);
    land.Place("signpost_hurdle", {-106, -2}, 80);
    for (Vec2 at : {Vec2(-66, 104), Vec2(150, 74), Vec2(-128, -34)}) land.Place("oak", at, at.x * 7, {.scale = 1.15f});
    for (Vec2 at : {Vec2(63, 92), Vec2(100, -10), Vec2(-146, 36), Vec2(-76, -56), Vec2(116, 66), Vec2(-222, 38)}) {
        land.Place("blossom_tree", at, at.x * 7);
    }
    for (Vec2 at : {Vec2(118, -44), Vec2(132, -30), Vec2(174, 46), Vec2(-96, -22)}) land.Place("birch", at, at.y * 9);
    for (Vec2 at : {Vec2(104, 38), Vec2(68, 78), Vec2(90, -22), Vec2(-66, -50), Vec2(-156, 30), Vec2(-210, 28)}) {
        land.Place("rose_bush", at, at.x * 5, {.scale = 1.2f, .detail = Detail::medium});
    }
}

void BuildGateways(Landscape& land, const FarmLayout& farm) {
    Place(land, "event_arch", farm.eventArch);
    // The hedges follow the event arch, but the flags and the tent are in map coordinates. If the
    // arch moves from (200, 14), they have to be moved by hand.
    for (float side : {-1.f, 1.f}) {
        land.Run("hedge", {Near(farm.eventArch, {side * 16, 0}), Near(farm.eventArch, {side * 48, 3})});
        land.Row("flag_red", {{222, 14 + side * 15}, {252, 14 + side * 15}}, 30);
    }
    land.Place("tent_red", {246, -26}, 330);

    // The arena spans x -258 to -122 and z -134 to -30, and the fence below runs 4 outside it. The
    // fence is open from x -206 to -174, centred on the training arch at -190. Arch, arena and
    // fence have to move together.
    const Vec2 middle{-190, -82};
    const Path arena = Box(middle, {136, 104});
    land.paint().Fill(arena, Surface::sand);
    land.paint().Stripes(arena, 90, 4, 0.025f);
    // A band 16 in from the edge on every side: (136 - 104) / 2 and (104 - 72) / 2.
    land.paint().Shade(Curved(Box(middle, {104, 72})), 4, -0.07f);
    Place(land, "training_arch", farm.trainingArch);
    land.Run("white_fence", {{-174, -26}, {-118, -26}, {-118, -138}, {-262, -138}, {-262, -26}, {-206, -26}},
             kJumpable);
    // Two poles hang in each pair of wings, and only the upper one is marked jumpable, so that a
    // fence does not count as two obstacles.
    for (Vec2 at : {Vec2(-150, -84), Vec2(-230, -84)}) {
        land.Place("wings_slatted_blue", at);
        land.Place("pole_blue", at, 0, {.lift = 1.8f, .footing = Footing::none});
        land.Place("pole_blue", at, 0, {.lift = 3.4f, .footing = Footing::jumpable});
    }
}

void BuildPaddocks(Landscape& land) {
    // Open from z -116 to -148. The gap is centred on -132, where the path painted below comes in
    // and where the layout's waypoints pass through, so the three must stay in line.
    land.Run("white_fence", {{24, -116}, {24, -100}, {130, -92}, {214, -110}, {220, -250}, {24, -262}, {24, -148}},
             kJumpable);
    // The gateway here lies between z -186 and -218, centred on the path at -202.
    land.Run("white_fence", {{-24, -186}, {-24, -160}, {-240, -164}, {-250, -300}, {-32, -306}, {-24, -218}},
             kJumpable);
    land.paint().Lane({{0, -132}, {40, -132}}, 13);
    land.paint().Lane({{0, -202}, {-38, -202}}, 13);
    land.paint().Stripes({{26, -102}, {130, -94}, {212, -112}, {218, -248}, {26, -260}}, 0, 16, 0.05f);
    land.Place("field_shelter", {180, -122}, 200);
    land.Place("water_trough", {96, -101}, 176);
    land.Place("water_trough", {-80, -168}, 180);
    land.Place("oak_golden", {150, -212}, 0, {.scale = 1.25f});
    land.Place("oak", {-170, -236}, 70, {.scale = 1.35f});
    // An avenue along the south lane: at 17 from the middle the poplars stand 7.5 beyond the
    // lane's edge. The curve is written out here and does not follow if the lane is moved.
    for (float side : {-1.f, 1.f})
        land.Row("poplar", Shifted(Curved({{0, -240}, {-8, -320}, {-25, -400}}), side * 17), 40);

    const Path orchard = Box({10, 190}, {230, 130});
    land.paint().Stripes(orchard, 0, 22, 0.05f);
    for (float z : {138.f, 186.f, 234.f}) land.Row("blossom_tree", {{-80, z}, {96, z + 4}}, 44, {.scale = 1.1f});
    // The two fences leave the south side open, and a gap of 40 in the north between x -10 and 30.
    land.Run("rail_fence", {{-110, 130}, {-112, 262}, {-10, 266}}, kJumpable);
    land.Run("rail_fence", {{30, 266}, {128, 262}, {130, 130}}, kJumpable);
    land.paint().Reserve(Box({10, 190}, {200, 4}));
}

// The water is a flat oval 1.3 times the pond's size, and the rising ground hides its rim. The
// visible shore is therefore searched for on the terrain, and the sand, the jetty and the plants
// are all set from it.
void BuildPond(Landscape& land, const FarmLayout& farm) {
    land.Water(Oval(farm.pondCentre, farm.pondRadii * 1.3f), farm.pondLevel);
    Path shore;
    for (Vec2 rim : Oval({0, 0}, farm.pondRadii, 48)) {
        // Walks outward in steps of a hundredth until the ground reaches the water level. It needs
        // a start that lies under water and ground that does rise to that level in each direction,
        // since nothing else ends the loop.
        float reach = 0.6f;
        while (farm.terrain.HeightAt(farm.pondCentre + rim * reach) < farm.pondLevel) reach += 0.01f;
        shore.push_back(farm.pondCentre + rim * reach);
    }
    land.paint().Fill(Shifted(shore, -2), Surface::sand);
    land.paint().Shade(shore, 2, -0.2f, 4);

    const auto onWater = [&](std::string_view prop, Vec2 at, float yaw) {
        // Lifts a prop from the ground to the surface: where the bottom is 3 below the water
        // level, the lift is 3.
        land.Place(prop, at, yaw, {.lift = farm.pondLevel - farm.terrain.HeightAt(at)});
    };
    // The direction from the shore towards the middle of the pond. Jetty, boat and bench are all
    // set from shore point 31, an index that counts on the 48 steps asked of Oval above.
    const float out = YawOf(farm.pondCentre - shore[31]);
    land.Place("jetty", Beside(shore[31], out, {0, -5}), out);
    onWater("rowing_boat", Beside(shore[31], out, {9, 14}), out + 20);
    land.Place("bench", Beside(shore[31], out, {-16, -14}), out);
    for (int i = 0; i < 48; ++i) {
        const Vec2 inward = Normalized(farm.pondCentre - shore[i]);
        // One value steers both plants, so lilies appear only where there are reeds too. At 0.5
        // the reeds stand 2 into the water; at -0.05 they stand 0.2 up the bank.
        const float lushness = Noise(shore[i], 110, 4);
        // Leaves out points 29 to 33, which keeps the jetty clear. Point 31 would otherwise get a
        // boulder, as 31 % 7 is 3.
        if (std::abs(i - 31) < 3) continue;
        if (lushness > -0.1f) land.Place("reeds", shore[i] + inward * lushness * 4.f, float(i * 50), kOrnament);
        if (lushness > 0.1f) onWater("water_lilies", shore[i] + inward * (10 + float(i % 3) * 6), float(i * 70));
        if (i % 7 == 3) land.Place("boulder", shore[i] - inward * 2.f, float(i * 40), {.scale = 0.7f});
        if (i % 10 == 5) land.Place("willow", shore[i] - inward * 16.f, float(i * 40), {.scale = 1.15f});
    }
    for (Vec2 at : {Vec2(-40, -30), Vec2(-35, -33), Vec2(-44, -22)}) onWater("duck", farm.pondCentre + at, at.y * 6);
}

void BuildFields(Landscape& land, const FarmLayout& farm) {
    for (const FarmJump& jump : farm.jumps) {
        // The run at each jump is 150 long and kept free over a width of 26, so that no tree or
        // bush stands in the approach or the landing.
        const Path runway{Near(jump.spot, {0, -75}), Near(jump.spot, {0, 75})};
        land.paint().Reserve(runway, 26);
        land.paint().Shade(runway, 18, 0.07f);
        land.paint().Lane({Near(jump.spot, {0, -9}), Near(jump.spot, {0, 9})}, 13);
        Place(land, jump.prop, jump.spot, kJumpable);
    }
    land.Windmill(OnMap(farm.windmill.position), farm.windmill.yaw);

    const Path hayField{{350, -60}, {510, -50}, {480, -270}, {350, -400}};
    land.Tint(hayField, Color::Hex(0xcdc174));
    land.paint().Stripes(hayField, 0, 11);
    land.Scatter(hayField, {.props = {"round_bale"}, .spacing = 62, .scale = {1, 1}});
    // Reserved only once the bales are down: done earlier, it would keep them off too, while now
    // it stops only the later planting.
    land.paint().Reserve(hayField);

    land.Run("hedge", Curved({{330, -6}, {420, 6}, {530, -26}}));
    land.Run("hedge", Curved({{-300, -4}, {-400, 36}, {-510, 24}}));
    land.Run("hedge", Curved({{-410, -60}, {-425, -200}, {-405, -330}}));
    land.Run("stone_wall", Curved({{-298, 60}, {-296, 140}, {-262, 250}}), kJumpable);
    land.Run("stone_wall", Curved({{-200, 330}, {-110, 310}, {0, 322}, {110, 310}}), kJumpable);
    land.Run("rail_fence", Curved({{-60, -500}, {-170, -520}, {-290, -500}}), kJumpable);

    land.Scatter(Oval({-170, 210}, {50, 90}),
                 {.props = {"lupins"}, .spacing = 11, .clearance = 2, .patchiness = 0.3f, .detail = Detail::medium});
    land.Scatter(Oval({130, -335}, {110, 55}),
                 {.props = {"poppies"}, .spacing = 10, .clearance = 2, .patchiness = 0.2f, .detail = Detail::medium});
}

void PlantWoods(Landscape& land, const FarmLayout& farm) {
    // The visible fence has no footing of its own, and the barrier is laid separately along the
    // same line, so both must be given the same boundary.
    land.Run("rail_fence", farm.boundary, {.footing = Footing::none});
    land.Barrier(farm.boundary);
    land.paint().Reserve(farm.boundary, 4);

    const Path everywhere = Box({0, 0}, farm.terrain.area().size);
    // The length is a cheap test made before the costly one. It loses nothing, because the
    // boundary comes no nearer to the centre than about 725.
    const auto beyond = [&](Vec2 at) { return Length(at) > 700 && !Encloses(farm.boundary, at); };
    // Fills a belt 95 deep behind the boundary. Props named twice come up more often than those
    // named once.
    land.Scatter(everywhere, {.props = {"oak", "oak", "oak_golden", "pine", "pine", "poplar"},
                              .spacing = 36,
                              .patchiness = 0.15f,
                              .scale = {1, 1.55f},
                              .footing = Footing::none,
                              .where = [&](Vec2 at) { return beyond(at) && DistanceTo(farm.boundary, at) < 95; }});

    // Sunk by 1 so that the enlarged bushes do not seem to stand on top of the ground.
    land.Row("bush", Shifted(farm.boundary, -12), 17, {.scale = 2.3f, .lift = -1});

    const Path birchWood = Oval({400, 440}, {170, 130}), pineWood = Oval({-500, -440}, {130, 150});
    land.Tint(birchWood, Color::Hex(0x5c9a44));
    land.Tint(pineWood, Color::Hex(0x52883f));
    land.Scatter(birchWood, {.props = {"birch", "birch", "oak_golden"}, .spacing = 44, .clearance = 10});
    land.Scatter(pineWood, {.props = {"pine"}, .spacing = 42, .clearance = 10, .scale = {0.9f, 1.4f}});

    // True outside an ellipse round (-10, -10) with half axes 300 and 330. The point (350, -10)
    // gives 360 / 300 = 1.2 and may be planted; (0, 200) gives about 0.64 and stays open.
    const auto outOfYard = [](Vec2 at) { return Length((at - Vec2(-10, -10)) / Vec2(300, 330)) > 1; };
    // Trees also keep 120 away from the windmill; the bushes and rocks below do not.
    land.Scatter(farm.boundary,
                 {.props = {"oak", "oak", "oak_golden", "birch"},
                  .spacing = 66,
                  .clearance = 14,
                  .patchiness = 0.55f,
                  .scale = {0.9f, 1.35f},
                  .where = [&](Vec2 at) { return outOfYard(at) && Length(at - OnMap(farm.windmill.position)) > 120; }});
    land.Scatter(farm.boundary, {.props = {"bush", "bush", "bush", "flowering_bush", "rock"},
                                 .spacing = 50,
                                 .patchiness = 0.5f,
                                 .scale = {0.9f, 1.6f},
                                 .detail = Detail::medium,
                                 .where = outOfYard});
    land.Meadow(farm.boundary);
    for (const Path& lane : farm.lanes) {
        for (float side : {-1.f, 1.f}) {
            // The line lies 19 / 2 + 6 = 15.5 from the middle of the lane, with a place for
            // flowers every 11.
            for (Vec2 at : Evenly(Shifted(lane, side * (kLaneWidth / 2 + 6)), 11)) {
                // The side serves as the seed, so the two verges differ. Values between -0.3 and
                // 0.3 leave gaps, higher ones give daisies and lower ones buttercups. The check
                // for free ground keeps flowers off crossing lanes, and so needs the reservations
                // made before.
                const float drift = Noise(at, 120, int(side));
                if (std::abs(drift) < 0.3f || !land.paint().IsFree(at, 1)) continue;
                land.Place(drift > 0 ? "daisies" : "buttercups", at, at.x * 40, kOrnament);
            }
        }
    }
}

}  // namespace

// PaintLanes has to come first and PlantWoods last, since the planting depends on the ground the
// others reserve. Finish closes the work and yields the result.
LandscapeObjects BuildFarmLandscape() {
    const FarmLayout& farm = FarmLayout::Get();
    Landscape land(farm.terrain);
    PaintLanes(land, farm);
    BuildYard(land, farm);
    BuildGateways(land, farm);
    BuildPaddocks(land);
    BuildPond(land, farm);
    BuildFields(land, farm);
    PlantWoods(land, farm);
    return land.Finish();
}

}  // namespace Kestrune
