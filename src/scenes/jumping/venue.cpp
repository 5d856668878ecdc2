/*
 * Builds the grounds round four jump rings and lists them in a table with the props that dress
 * their courses. Each builder starts from Grounds, which makes a Landscape from a height function,
 * a time of day and a seed. It then paints the ring, sets rows and single props round it, scatters
 * trees, and ends with Finish. Positions are worked out from the ring's half size by Ring, Along
 * and Outskirts, so those helpers carry a change of kRingSize to whatever is placed through them,
 * while props at plain coordinates stay put. Venues only stores pointers to the builders, so
 * nothing is built until a caller runs `build`.
 */
#include "scenes/jumping/venue.h"

#include "engine/graphics/renderer.h"
#include "engine/graphics/stock.h"
#include "engine/scene/object.h"
#include "scenes/scenery/landscape.h"

namespace Kestrune {
namespace {

// A corner and a size: x runs from -560 to 560 and z from -460 to 500, which leaves more land to
// the north, where the castle and the lake lie.
const Rect kGrounds{{-560, -460}, {1120, 960}};
const Vec2 kHalf = Venue::kRingSize / 2.f;
constexpr float kGroundCell = 28;
// Nothing here is ever run into.
constexpr Placing kPlain{.footing = Footing::none};
constexpr Placing kOrnament{.scale = 1.2f, .detail = Detail::medium};

Placing Scaled(float scale) {
    return {.scale = scale, .footing = Footing::none};
}

/// The edge of the ring, `margin` further out, clockwise.
Path Ring(float margin = 0) {
    // The cut corners grow by 0.6 of the margin so that the slanted edges move out about as far as
    // the straight ones. With margin 0 the path starts at (-230, 170), and its ninth point repeats
    // the first to close it. A negative margin gives a ring inside the edge.
    const float x = kHalf.x + margin, z = kHalf.y + margin, cut = 30 + margin * 0.6f;
    return {{cut - x, z},  {x - cut, z},  {x, z - cut},  {x, cut - z}, {x - cut, -z},
            {cut - x, -z}, {-x, cut - z}, {-x, z - cut}, {cut - x, z}};
}

// The order matters: a side's number times 90 is its yaw, and odd numbers are the sides that lie
// along x.
enum Side { north, east, south, west };

/// A stretch of one side, `margin` outside the ring. What stands in a row along it faces the ring.
Path Along(Side side, float from, float to, float margin) {
    // The stretch is laid out in a frame turned to the side, at 260 or 170 plus the margin from
    // the origin. North and south are half a turn apart, so the same `from` lies at opposite ends
    // of the world's x axis on them.
    const float yaw = 90 * float(side), out = (side % 2 ? kHalf.x : kHalf.y) + margin;
    return {Beside({}, yaw, {from, out}), Beside({}, yaw, {to, out})};
}

// Places one prop by taking a stretch of no length and using its first point. The added 180 turns
// the prop from looking outward to facing the ring.
void PlaceBy(Landscape& land, std::string_view prop, Side side, float along, float margin, float scale = 1) {
    land.Place(prop, Along(side, along, along, margin).front(), 90 * float(side) + 180, Scaled(scale));
}

/// 0 in and round the ring, rising to 1 beyond the stands.
float Outskirts(Vec2 at) {
    // Clamping at 0 measures the distance from the ring's rectangle, which is 0 anywhere inside
    // it. Up to 60 away the result is 0, which keeps the ring and its near surroundings level when
    // a height is multiplied by it. At (0, 350) the distance is 180, and the result is about 0.79.
    return SmoothStep(60, 230, Length(glm::max(glm::abs(at) - kHalf, 0.f)));
}

// The common first step of every builder. It reserves a band of 34 round the ring before anything
// else is painted or placed.
Landscape Grounds(const Terrain::HeightFunction& height, TimeOfDay timeOfDay, std::uint64_t seed) {
    Landscape land(Terrain(kGrounds, height, kGroundCell), seed);
    land.timeOfDay = timeOfDay;
    land.paint().Reserve(Ring(34));
    return land;
}

void RakeSand(Landscape& land) {
    // The sand comes first, because the stripes and the shade are laid over it. It reaches 1 past
    // the edge, so that it runs on under the fence that stands there.
    land.paint().Fill(Ring(1), Surface::sand);
    land.paint().Stripes(Ring(), 90, 7, 0.03f);
    land.paint().Shade(Ring(-22), 9, -0.06f, 8);
}

// Scatters over the whole grounds, less 10 at each border. The builders call it after placing
// their other props and just before Finish. `where` narrows the area further, and is left empty
// when no extra limit is needed.
void PlantTrees(Landscape& land, std::vector<std::string> kinds, float spacing, std::function<bool(Vec2)> where = {}) {
    land.Scatter(Box(kGrounds.centre(), kGrounds.size - 20.f), {.props = std::move(kinds),
                                                                .spacing = spacing,
                                                                .clearance = 14,
                                                                .patchiness = 0.3f,
                                                                .scale = {1.2f, 1.8f},
                                                                .footing = Footing::none,
                                                                .where = std::move(where)});
}

/// A lawn below a castle, in red and white.
void BuildPark() {
    const Vec2 castle{0, 350};
    const auto height = [castle](Vec2 at) {
        // The scaling turns the distance into an oval, longer in x. The mount is level at 30
        // within 150 of the castle in x and about 86 in z, and is gone by about 288 and 164. Due
        // south that is z = 186, so it stops short of the ring's edge at 170.
        const float mount = SmoothStep(230, 120, Length((at - castle) * Vec2(0.8f, 1.4f)));
        return Lerp((22 + 16 * Noise(at, 380, 2)) * Outskirts(at), 30.f, mount);
    };
    Landscape land = Grounds(height, TimeOfDay::morning, 1);
    land.Tint(Ring(20), Color::Hex(0x7aa848));
    land.paint().Stripes(Ring(), 0, 20, 0.1f);
    land.paint().Stripes(Ring(), 90, 20, 0.04f);
    land.paint().Lane(Ring(11), 14);
    land.Run("arena_board_red", Ring(), kPlain);
    land.Row("flag_red", Ring(3), 96, Scaled(1.25f));
    land.Row("planter", Ring(-4), 48, kOrnament);

    land.Place("castle", castle, 180, Scaled(1.15f));
    // Covers x from -135 to 135 and z from 170, the ring's edge, to 410, past the castle. It is
    // reserved before PlantTrees runs, to keep the approach open.
    land.paint().Reserve(Box({0, 290}, {270, 240}));
    land.paint().Lane({{0, kHalf.y + 10}, castle}, 22, Surface::sand);
    for (float side : {-1.f, 1.f}) {
        land.Row("topiary", {{side * 17, 200}, {side * 17, 300}}, 20, Scaled(2));
        land.Row("blossom_tree", {{side * 62, 232}, {side * 132, 250}}, 36, Scaled(1.2f));
        // Spectators stand from 36 to 88 on either side of the middle, which leaves a gap for the
        // arch and the lane to the castle.
        land.Row("spectators", Along(north, side * 62 - 26, side * 62 + 26, 8), 26, kPlain);
        land.Row("grandstand_red", Along(north, side * 168 - 31, side * 168 + 31, 30), 62, kPlain);
    }
    PlaceBy(land, "event_arch", north, 0, 4);
    // The stretch is six times the spacing of 62. Keep such lengths whole multiples of the spacing
    // when a row of stands is made longer or shorter.
    land.Row("grandstand_red", Along(south, -186, 186, 30), 62, kPlain);
    for (Side end : {east, west}) {
        land.Row("spectators", Along(end, -120, 120, 8), 34, kPlain);
        land.Row("tent_red", Along(end, -130, -50, 40), 40, Scaled(1.3f));
        land.Row("tent_red", Along(end, 50, 130, 40), 40, Scaled(1.3f));
        land.Row("poplar", Along(end, -190, 190, 80), 38, Scaled(1.4f));
        PlaceBy(land, "judges_hut", end, 0, 30, 1.3f);
    }
    PlantTrees(land, {"oak", "oak", "oak_golden", "birch"}, 58);
    land.Finish();
}

/// Sand by a lake, among maples on an autumn evening.
void BuildLakeside() {
    constexpr float kLakeLevel = -0.6f;
    const Vec2 lake{20, 298}, radii{380, 132};
    // Distance from the lake's centre as a share of its radii: below 1 inside the oval, 1 on its
    // rim, more outside.
    const auto shoreward = [=](Vec2 at) { return Length((at - lake) / radii); };
    const auto height = [=](Vec2 at) {
        // The bank starts to rise only outside the oval, and the bed sinks to -7 between 0.78 and
        // 0.62. The ground between 0.78 and 1 stays at 0, so it hides the rim of the water, which
        // lies at -0.6. The visible shore is therefore near 0.75, or about z = 199 at x = 20,
        // clear of the ring although the oval itself reaches z = 166.
        const float bank = (40 + 26 * Noise(at, 300, 5)) * Outskirts(at) * SmoothStep(1, 1.45f, shoreward(at));
        return bank - 7 * SmoothStep(0.78f, 0.62f, shoreward(at));
    };
    Landscape land = Grounds(height, TimeOfDay::evening, 2);
    land.lushGrass = Color::Hex(0x86a03c);
    land.dryGrass = Color::Hex(0xc9b34e);
    RakeSand(land);
    land.Water(Oval(lake, radii), kLakeLevel);
    land.Run("white_fence", Ring(), kPlain);
    land.Row("flag_yellow", Ring(4), 110, Scaled(1.25f));
    land.Row("planter_yellow", Ring(-4), 56, kOrnament);

    for (Vec2 boat : {Vec2(-170, 290), Vec2(-70, 238), Vec2(10, 320), Vec2(70, 258), Vec2(160, 240)}) {
        // The lift makes up the difference between the bed and the water, so that a boat floats:
        // over a bed at -7 it is 6.4. The yaw comes from x, which turns each boat differently.
        land.Place("sailing_boat", boat, 70 + boat.x / 4,
                   {.scale = 1.2f, .lift = kLakeLevel - land.terrain().HeightAt(boat)});
    }
    for (Vec2 at : {Vec2(-170, 196), Vec2(250, 204)}) land.Place("willow", at, at.x, Scaled(1.4f));
    land.Place("cottage", {-60, 416}, 170, Scaled(1.3f));
    land.Windmill({190, 404}, 200);

    PlaceBy(land, "clubhouse", west, 0, 44, 1.25f);
    PlaceBy(land, "judges_hut", south, 0, 24, 1.3f);
    for (float side : {-1.f, 1.f}) {
        land.Row("grandstand_yellow", Along(south, side * 130 - 62, side * 130 + 62, 22), 62, kPlain);
        land.Row("spectators", Along(west, side * 70 - 54, side * 70 + 54, 8), 27, kPlain);
        land.Row("spectators", Along(north, side * 200 - 14, side * 200 + 14, 12), 28, kPlain);
        PlaceBy(land, "tent_yellow", west, side * 104, 36, 1.3f);
        PlaceBy(land, "tent_green", east, side * 128, 30, 1.3f);
    }
    land.Row("grandstand_green", Along(east, -62, 62, 22), 62, kPlain);
    // The limit keeps trees out of the water and off nearly all of the level shore, where the
    // willows and the cottage are placed by hand.
    PlantTrees(land, {"maple_red", "maple_red", "maple_amber", "maple_amber", "oak_golden"}, 44,
               [=](Vec2 at) { return shoreward(at) > 0.98f; });
    land.Finish();
}

// Sets up a light that faces the origin, with a glowing card 3 in front of it. The card's height
// is absolute and takes no account of the terrain, so this suits only ground at 0.
void AddFloodlight(Landscape& land, Vec2 at) {
    constexpr float kLampHeight = 104, kGlowSize = 90;
    const float yaw = YawOf(-at);
    land.Place("floodlight", at, yaw, kPlain);

    const Vec2 front = at + Heading(yaw) * 3.f;
    Object& glow = land.root().AddChild("Glow");
    glow.SetPosition({front.x, kLampHeight, front.y}).SetRotation(Euler(0, yaw + 180, 0));
    auto& renderer = glow.SetLocalScale({kGlowSize, kGlowSize * 0.7f, 1})
                         .Add<Renderer>(Stock::Card(), Material{.mainTexture = Stock::Puff(),
                                                                .color = Color::Hex(0xfffbe6),
                                                                .shading = Shading::unlit,
                                                                .alpha = Alpha::blend});
    // Keeps the glow from being culled by distance, however far off the camera is.
    renderer.cullDistance = kInfinity;
}

/// A floodlit stadium under the mountains and the northern lights.
void BuildStadium() {
    // The long sides take six sections, from -192 to 192, and the ends three, from -96 to 96. Both
    // fit within the straight parts of the edge, which end at 230 and 140.
    constexpr float kSection = 64, kStandsBack = 30;
    Landscape land = Grounds({}, TimeOfDay::floodlitNight, 3);
    land.lushGrass = Color::Hex(0x2f6a44);
    land.dryGrass = Color::Hex(0x46804c);
    RakeSand(land);
    land.Run("arena_board_blue", Ring(), kPlain);
    land.Row("flag_white", Ring(5), 128, kPlain);
    land.Row("planter", Ring(-4), 48, kOrnament);

    for (Side side : {north, south})
        land.Row("tribune", Along(side, -3 * kSection, 3 * kSection, kStandsBack), kSection, kPlain);
    for (Side end : {east, west}) {
        land.Row("tribune", Along(end, -1.5f * kSection, 1.5f * kSection, kStandsBack), kSection, kPlain);
    }
    // Each corner is a pair of signs that mirrors the same offsets: the light for (1, 1) stands at
    // (300, 210). Equal signs pick two opposite corners for the arches, and the other two get the
    // huts.
    for (Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
        const float inward = YawOf(-corner);
        AddFloodlight(land, corner * (kHalf + 40.f));
        land.Place(corner.x == corner.y ? "event_arch" : "judges_hut", corner * (kHalf + 2.f), inward, Scaled(1.3f));
        land.Place("tent_blue", corner * (kHalf + Vec2(-16, 36)), inward, Scaled(1.3f));
        land.Place("tent_blue", corner * (kHalf + Vec2(36, -22)), inward, Scaled(1.3f));
    }
    for (float z : {-1.f, 1.f}) AddFloodlight(land, {0, z * (kHalf.y + 58)});

    constexpr int kPeaks = 17;
    for (int peak = 0; peak < kPeaks; ++peak) {
        // The sine gives a fixed spread from -1 to 1 without a random source. It drives both
        // distance and scale, so the farther peaks are also the larger: peak 0 is 1300 away at
        // scale 41, peak 1 about 1374 away at nearly 48.
        const float bearing = 360.f * float(peak) / kPeaks, variety = std::sin(float(peak) * 2.4f);
        land.Place("mountain", Heading(bearing) * (1300 + 110 * variety), bearing * 7, Scaled(41 + 10 * variety));
    }
    // Trees start more than 60 outside the ring, behind the stands, which are set 30 back.
    PlantTrees(land, {"pine"}, 70, [](Vec2 at) { return Outskirts(at) > 0; });
    land.Finish();
}

/// The farm's own ring.
void BuildTrainingRing() {
    Landscape land = Grounds([](Vec2 at) { return (20 + 16 * Noise(at, 360, 8)) * Outskirts(at); }, TimeOfDay::noon, 4);
    RakeSand(land);
    land.Run("rail_fence", Ring(), kPlain);
    land.Row("flag_green", Ring(4), 210, kPlain);
    land.Row("rose_bush", Ring(7), 44, kOrnament);

    // The lane runs 22 outside the ring, and the farm buildings along the north stand behind it,
    // at margins of 48 and 62.
    land.paint().Lane(Along(north, -220, 220, 22), 18);
    PlaceBy(land, "stable", north, -90, 48, 1.2f);
    PlaceBy(land, "training_arch", north, 10, 4);
    PlaceBy(land, "barn", north, 110, 62, 1.2f);
    PlaceBy(land, "hay_bales", north, 54, 38);
    PlaceBy(land, "cart", north, 170, 36);
    PlaceBy(land, "breeding_barn", east, 20, 52, 1.2f);
    PlaceBy(land, "cottage", west, -40, 44, 1.2f);
    PlaceBy(land, "field_shelter", south, 90, 36, 1.2f);
    land.Row("round_bale", Along(south, -150, -90, 22), 15, kPlain);
    land.Row("blossom_tree", Along(west, 20, 130, 26), 44, Scaled(1.2f));
    land.Windmill({-130, -330}, 20);
    PlantTrees(land, {"oak", "oak_golden", "birch", "poplar"}, 56);
    land.Finish();
}

}  // namespace

// The table is made on the first call and shared from then on, so references into it stay valid.
// Variants are taken in turn, so a name listed twice, such as the lakeside's flower_bed, comes up
// twice in each round.
const std::vector<Venue>& Venues() {
    static const std::vector<Venue> venues{{.sceneName = "Scene_Jump01 R7",
                                            .courses = "park",
                                            .build = BuildPark,
                                            .fenceColours = {"red", "blue", "yellow"},
                                            .wingStyles = {"tower", "slatted"},
                                            .ornaments = {"fountain", "flower_bed"},
                                            .cornerTree = "blossom_tree",
                                            .takeOffMarker = "topiary"},
                                           {.sceneName = "Scene_Jump02 R7",
                                            .courses = "lakeside",
                                            .build = BuildLakeside,
                                            .fenceColours = {"green", "red", "yellow"},
                                            .wingStyles = {"slatted", "shield"},
                                            .ornaments = {"flower_bed", "cart", "flower_bed", "hay_bales"},
                                            .cornerTree = "maple_red",
                                            .takeOffMarker = "planter_yellow"},
                                           {.sceneName = "Scene_Jump03 R7",
                                            .courses = "stadium",
                                            .build = BuildStadium,
                                            .fenceColours = {"blue", "red", "green", "yellow"},
                                            .wingStyles = {"shield", "tower", "slatted"},
                                            .ornaments = {"flower_bed", "fountain"},
                                            .cornerTree = "pine",
                                            .takeOffMarker = "topiary"},
                                           {.sceneName = "Scene_training",
                                            .courses = "training",
                                            .build = BuildTrainingRing,
                                            .fenceColours = {"green", "blue", "red"},
                                            .wingStyles = {"slatted"},
                                            .ornaments = {"barrels", "hay_bales"},
                                            .cornerTree = "birch",
                                            .takeOffMarker = "planter"}};
    return venues;
}

}  // namespace Kestrune
