/*
 * Lays out the four facilities side by side in one landscape and says where each one is.
 * FacilitySite::Of holds the centre, the radius of the horse's circle and the camera's offset, and
 * the scene reads the same values, so horse, worn track and view stay together. Each Lay function
 * works in offsets from its own centre through a Plot, which moves them into place. The facilities
 * stand on flat ground, with hills and trees behind them and their near side left open to the
 * camera.
 */
#include "scenes/facilities/facility_grounds.h"

#include <numbers>

#include "engine/core/time.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/object.h"

namespace Kestrune {
namespace {

constexpr Vec2 kWindmill{-250, 330};
constexpr Placing kLoose{.footing = Footing::none};  // A tap must reach the horse through anything.

/// Places things by their offset from a facility's centre.
struct Plot {
    // A reference, so a plot must not outlive the landscape it was made from.
    Landscape& land;
    Vec2 centre;

    // The path is taken by value, so the caller's outline stays as it was and can be used again,
    // as LayGrandArena does.
    Path Local(Path path) const {
        for (Vec2& point : path) point += centre;
        return path;
    }
    void Place(std::string_view prop, Vec2 at, float yaw = 0, float scale = 1, float lift = 0) const {
        land.Place(prop, centre + at, yaw, {.scale = scale, .lift = lift, .footing = Footing::none});
    }
    void Run(std::string_view prop, const Path& path) const { land.Run(prop, Local(path), kLoose); }
    void Row(std::string_view prop, const Path& path, float spacing) const {
        land.Row(prop, Local(path), spacing, kLoose);
    }
    void Fill(const Path& outline, Surface surface) const { land.paint().Fill(Local(outline), surface); }
    /// The track that hooves have worn.
    void Wear(float radius) const { land.paint().Shade(Oval(centre, Vec2(radius), 40), 4, -0.22f); }

    void Fence(const std::string& wings, const std::string& colour, Vec2 at, float yaw, int poles) const {
        Place("wings_" + wings + "_" + colour, at, yaw);
        // Poles hang 1.5 apart from the bottom up: three of them lie at 1.5, 3 and 4.5.
        for (int pole = 1; pole <= poles; ++pole) Place("pole_" + colour, at, yaw, 1, 1.5f * float(pole));
    }
};

void LaySchoolingArena(const Plot& plot, float radius) {
    // Colour goes down before wear, so that the track darkens the sand.
    plot.Fill(Box({0, -4}, {104, 96}), Surface::sand);
    plot.Wear(radius);
    // The rails follow the sand's edge on three sides, from -52 to 44 in depth. The side at -52,
    // nearest the camera, has none.
    plot.Run("rail_fence", {{-52, -52}, {-52, 44}, {52, 44}, {52, -52}});
    plot.Fence("slatted", "blue", {0, 4}, 160, 1);
    for (float x : {-42.f, -38.f, -34.f}) plot.Place("pole_yellow", {x, 24}, 90, 1, 0.3f);
    plot.Place("barrels", {42, 35}, 200);
    plot.Place("hay_bales", {6, 52}, 170);
    plot.Place("office", {-44, 92}, 160);
    plot.Place("bench", {30, 50}, 180);
    plot.Place("barn", {62, 124}, 200);
    plot.Place("blossom_tree", {14, 76}, 30, 1.1f);
    plot.Place("oak", {-92, 76}, 0, 1.3f);
    plot.Row("lupins", {{-48, 48}, {48, 48}}, 19);
}

void LayGrandArena(const Plot& plot, float radius) {
    const Path arena = Box({0, 0}, {150, 116});
    plot.Fill(arena, Surface::sand);
    plot.land.paint().Stripes(plot.Local(arena), 60, 9, 0.05f);
    plot.land.paint().Reserve(plot.Local(Box({0, 80}, {200, 60})));
    plot.Wear(radius);
    plot.Run("arena_board_green", {{-75, -58}, {-75, 58}, {75, 58}, {75, -58}});
    plot.Fence("tower", "red", {0, 2}, 195, 3);
    plot.Place("filler_flowers", {0, 1}, 195);
    plot.Fence("shield", "blue", {-46, 32}, 140, 2);
    plot.Fence("slatted", "yellow", {46, 34}, 215, 3);
    plot.Place("grandstand_red", {-38, 80}, 180);
    plot.Place("grandstand_blue", {38, 80}, 180);
    plot.Place("judges_hut", {-92, 50}, 130);
    plot.Place("tent_yellow", {98, 56}, 220);
    // Subtracting 1 from the index centres the row, with flags at -72, 0 and 72.
    for (int index = 0; const char* flag : {"flag_blue", "flag_yellow", "flag_red"}) {
        plot.Place(flag, {float(index++ - 1) * 72, 64});
    }
    plot.Row("planter", {{-60, 54}, {60, 54}}, 30);
}

/// The net of light that sunshine draws in shallow water. It repeats.
TexturePtr MakeRipples() {
    constexpr int kSize = 128;
    Pixels pixels{kSize, kSize, {}};
    for (int index = 0; index < kSize * kSize; ++index) {
        // One width of the picture is one full turn. Every sine here and below takes whole
        // multiples of the coordinates, which is what makes the edges meet; a factor such as 1.5
        // would leave a seam.
        Vec2 at = Vec2(index % kSize, index / kSize) * (2 * std::numbers::pi_v<float> / kSize);
        at += 0.3f * Vec2(std::sin(2 * at.y + 1) + std::sin(3 * at.x - at.y), std::sin(2 * at.x) + std::sin(3 * at.y));
        const float wave = std::sin(2 * at.x + at.y) + std::sin(at.x - 2 * at.y) + 0.7f * std::sin(3 * at.y + at.x);
        // Light gathers where the waves cancel. A wave of 0 gives 1, one of 0.2 gives about 0.62,
        // and from 2 upwards nothing is left. The narrow term draws the bright lines, the wide one
        // the glow around them.
        const float light = 0.75f * SmoothStep(0.4f, 0, std::abs(wave)) + 0.25f * SmoothStep(2, 0, std::abs(wave));
        const Color colour = Lerp(Color::Hex(0x189cc4), Color::Hex(0x8ae0ea), light);
        for (float channel : {colour.r, colour.g, colour.b, 1.f}) pixels.rgba.push_back(std::uint8_t(255 * channel));
    }
    return Texture::FromPixels(std::move(pixels));
}

class Drifting : public Component {
public:
    void Update() override {
        // The offset goes round a small circle, so the light sways in place and does not stream
        // off in one direction. It needs a Renderer on the same object.
        object().Get<Renderer>()->material().mainTextureOffset = 0.12f * Heading(14 * Time::time());
    }
};

/// Deep in the middle, and clear enough at the rim to show the tiles.
void AddPoolWater(Object& parent, Vec2 centre) {
    constexpr float kRadius = 24.2f, kLevel = 2.7f, kRippleSize = 13;
    MeshBuilder mesh;
    const int middle = mesh.Add({.color = {0.6f, 0.78f, 0.92f, 0.92f}});
    // A fan round the middle vertex: the first rim point has no neighbour yet and adds no
    // triangle, the second makes (0, 1, 2). Dividing by the ripple size repeats the picture every
    // 13 units.
    for (Vec2 point : Oval({}, Vec2(kRadius))) {
        const int rim =
            mesh.Add({.position = {point.x, 0, point.y}, .uv = point / kRippleSize, .color = kWhite.WithAlpha(0.72f)});
        if (rim > middle + 1) mesh.Triangle(middle, rim - 1, rim);
    }
    Object& water = parent.AddChild("Water").SetPosition({centre.x, kLevel, centre.y});
    water.Add<Renderer>(mesh.Finish(),
                        Material{.mainTexture = MakeRipples(), .shading = Shading::water, .alpha = Alpha::blend});
    water.Add<Drifting>();
}

// Takes no radius, since a horse in water wears no track. The water reaches 24.2 out, well beyond
// the horse's circle of 17.
void LayPool(const Plot& plot) {
    plot.Fill(Oval({0, 0}, {40, 38}), Surface::cobbles);
    plot.Place("horse_pool", {0, 0}, 180);
    AddPoolWater(plot.land.root(), plot.centre);
    plot.Run("hedge", Curved({{-62, 0}, {-44, 40}, {0, 54}, {44, 40}, {62, 0}}));
    plot.Place("bench", {-35, 12}, 110);
    plot.Place("planter", {-31, -14}, 60);
    plot.Place("planter_yellow", {32, -12}, 300);
    plot.Place("lamp_post", {34, 14});
    plot.Place("bucket", {-22, -22});
    plot.Place("willow", {-52, 66}, 0, 1.2f);
    plot.Place("blossom_tree", {40, 70}, 90, 1.2f);
    plot.Place("cottage", {-2, 120}, 170);
}

void LayMill(const Plot& plot, float radius) {
    plot.Fill(Oval({0, 0}, {33, 33}), Surface::earth);
    // A path that leads from the walker round towards the stable behind it.
    plot.land.paint().Lane(plot.Local(Curved({{26, 10}, {56, 44}, {50, 96}})), 13);
    plot.Place("horse_walker", {0, 0}, 180);
    plot.Wear(radius);
    plot.Place("hay_bales", {-38, 14}, 130);
    plot.Place("wheelbarrow", {-35, -6}, 40);
    plot.Place("water_trough", {38, -2}, 260);
    plot.Place("stable", {20, 112}, 185);
    plot.land.paint().Reserve(plot.Local(Box({20, 100}, {110, 50})));
    plot.Place("oak_golden", {-66, 60}, 0, 1.3f);
    plot.Run("white_fence", Curved({{-70, -10}, {-56, 34}, {-10, 56}, {36, 56}}));
    plot.Row("rose_bush", {{-52, 28}, {-14, 50}}, 15);
}

}  // namespace

// From left to right the order is mill, pool, arena2, arena1. The default stands for arena1 and
// would also answer for an id not named here.
FacilitySite FacilitySite::Of(EFacilityID id) {
    switch (id) {
        case EFacilityID::arena2: return {{120, 0}, 24, {0, 13, -54}};
        case EFacilityID::pool: return {{-120, 0}, 17, {0, 14.5f, -47}};
        case EFacilityID::mill: return {{-330, 0}, 18, {0, 13, -52}};
        default: return {{360, 0}, 24, {0, 13, -54}};
    }
}

LandscapeObjects BuildFacilityGrounds() {
    using enum EFacilityID;
    // The last factor is 0 up to a depth of 150, which keeps the facilities level at 0, where the
    // scene sets its horses. At the windmill it is about 0.99, so with a noise of 0 the ground
    // there is near 47.6.
    const auto height = [](Vec2 at) {
        const float hill = 36 * SmoothStep(240, 0, Length(at - kWindmill));
        return (12 + 12 * Noise(at, 400, 3) + hill) * SmoothStep(150, 340, at.y);
    };
    Landscape land(Terrain({{-620, -160}, {1280, 680}}, height, 24));
    const auto plotOf = [&land](EFacilityID id) { return Plot{land, FacilitySite::Of(id).centre}; };
    LaySchoolingArena(plotOf(arena1), FacilitySite::Of(arena1).radius);
    LayGrandArena(plotOf(arena2), FacilitySite::Of(arena2).radius);
    LayPool(plotOf(pool));
    LayMill(plotOf(mill), FacilitySite::Of(mill).radius);
    land.Windmill(kWindmill, 180);

    // Keeps trees out of a circle of 112 round a point 40 behind each centre. Halfway between pool
    // and arena2 the distance to both is 120, so a tree may stand there; between mill and pool it
    // is 105, so none can.
    const auto inBackground = [](Vec2 at) {
        return std::ranges::all_of(kFacilityIds, [at](EFacilityID id) {
            return Length(at - FacilitySite::Of(id).centre - Vec2(0, 40)) > 112;
        });
    };
    land.Scatter(Box({20, 230}, {1240, 540}), {.props = {"oak", "oak", "oak_golden", "birch", "poplar", "pine"},
                                               .spacing = 46,
                                               .patchiness = 0.4f,
                                               .scale = {0.9f, 1.4f},
                                               .footing = Footing::none,
                                               .where = inBackground});
    // The nearest centres are 210 apart and each oval reaches 100 to the side, so the meadows do
    // not overlap.
    for (EFacilityID id : kFacilityIds) land.Meadow(Oval(FacilitySite::Of(id).centre + Vec2(0, 20), {100, 80}), 1.2f);
    return land.Finish();
}

}  // namespace Kestrune
