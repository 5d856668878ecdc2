/*
 * Composes the settings that stand behind menus. The outdoor ones share a path: BackdropLand makes
 * the terrain with its windmill, the builder paints and places what is its own, and PlantAndFinish
 * scatters trees and flowers on the ground left free and closes the landscape. The stable interior
 * is a single prop and takes no part in this.
 */
#include "scenes/scenery/backdrop.h"

#include "engine/scene/object.h"

namespace Kestrune {
namespace {

// The hill, the windmill and the treeless strip in front of it all follow this point.
constexpr Vec2 kWindmill{150, 400};

Landscape BackdropLand(TimeOfDay timeOfDay, const Terrain::HeightFunction& relief = {}) {
    const auto height = [&](Vec2 at) {
        const float hill = 40 * SmoothStep(280, 0, Length(at - kWindmill));
        // The rolling ground fades in between 130 and 340 units from the origin, so the middle
        // stays level. The windmill is about 427 away and gets its full 40 of extra hill. Relief
        // is added after the fade and can therefore shape the middle too.
        return (10 + 12 * Noise(at, 400, 1) + hill) * SmoothStep(130, 340, Length(at)) + (relief ? relief(at) : 0);
    };
    Landscape land(Terrain({{-440, -300}, {880, 880}}, height, 22));
    land.timeOfDay = timeOfDay;
    land.Windmill(kWindmill, 195);
    return land;
}

// Has to come after the painting and placing, because scattering skips the ground that those have
// reserved.
LandscapeObjects PlantAndFinish(Landscape& land) {
    // Trees stay out of the foreground and 50 units clear of the line from the origin to the
    // windmill, which keeps it in view.
    const auto inBackground = [](Vec2 at) { return Length(at) > 150 && DistanceToSegment(at, {0, 0}, kWindmill) > 50; };
    // Oak is named twice to be drawn twice as often, 2 picks in 6.
    land.Scatter(Box({0, 140}, {860, 860}), {.props = {"oak", "oak", "oak_golden", "birch", "poplar", "pine"},
                                             .spacing = 44,
                                             .patchiness = 0.45f,
                                             .scale = {0.9f, 1.4f},
                                             .footing = Footing::none,
                                             .where = inBackground});
    land.Meadow(Oval({0, 30}, {130, 120}), 1.6f);
    return land.Finish();
}

}  // namespace

LandscapeObjects BuildBackdrop(TimeOfDay timeOfDay, const std::function<void(Landscape&)>& furnish,
                               const Terrain::HeightFunction& relief) {
    Landscape land = BackdropLand(timeOfDay, relief);
    // An empty function would throw here, so a caller with nothing to add has to pass one that
    // does nothing.
    furnish(land);
    return PlantAndFinish(land);
}

LandscapeObjects BuildYardBackdrop(TimeOfDay timeOfDay) {
    Landscape land = BackdropLand(timeOfDay);
    GroundPaint& paint = land.paint();
    paint.Lane(Curved({{0, 0}, {22, 60}, {40, 130}, {110, 240}, {140, 380}}), 15);
    // Later paint covers earlier paint: the earth goes over the start of the lane, then cobbles
    // and two grass beds go over the earth.
    paint.Fill(Curved({{0, -50}, {-60, -20}, {-84, 40}, {-20, 84}, {22, 44}, {44, 0}, {0, -50}}), Surface::earth);
    paint.Fill(Oval({0, -6}, {24, 20}), Surface::cobbles);
    paint.Fill(Curved({{-44, 14}, {-46, 36}, {-8, 42}, {-4, 18}, {-24, 12}, {-44, 14}}, 5), Surface::grass);
    paint.Fill(Curved({{18, 14}, {24, 46}, {56, 30}, {46, -14}, {18, 14}}, 5), Surface::grass);

    land.Place("stable", {-46, 76}, 152);
    paint.Reserve(Box({-46, 76}, {98, 20}, 152));
    land.Place("barn", {128, 128}, 205);
    land.Place("hay_bales", {-30, 34}, 150);
    land.Place("barrels", {-42, 27}, 130);
    land.Row("daisies", {{-34, 20}, {-10, 26}}, 12);
    land.Place("lupins", {-14, 36});
    land.Place("buttercups", {24, 19});
    land.Place("cart", {86, 98}, 150);
    land.Place("lamp_post", {30, 40}, 20);
    land.Place("planter", {26, 36});
    land.Place("blossom_tree", {14, 112}, 40, {.scale = 1.1f});
    land.Place("oak", {-34, 134}, 0, {.scale = 1.3f});
    land.Place("oak_golden", {-98, 96}, 90, {.scale = 1.2f});
    land.Run("white_fence", {{44, 92}, {36, 46}, {54, 8}, {60, -50}});
    land.Run("white_fence", Curved({{16, 100}, {30, 150}, {80, 226}}));
    land.Row("rose_bush", {{37, 34}, {48, 10}}, 13);
    land.Row("lupins", {{36, 28}, {50, 2}}, 14);
    return PlantAndFinish(land);
}

LandscapeObjects BuildMeadowBackdrop(TimeOfDay timeOfDay) {
    Landscape land = BackdropLand(timeOfDay);
    // Grass on grass changes no colour. The lane is laid because it also reserves its ground,
    // which keeps plants out of the foreground.
    land.paint().Lane({{0, -30}, {0, 0}}, 34, Surface::grass);
    land.Run("white_fence", Curved({{-90, -30}, {-66, 26}, {0, 46}, {66, 26}, {90, -30}}));
    land.Row("lupins", Curved({{-60, 24}, {0, 42}, {60, 24}}), 17);
    land.Place("water_trough", {22, 38}, 195);
    land.Place("blossom_tree", {-36, 56}, 0, {.scale = 1.15f});
    land.Place("blossom_tree", {62, 62}, 140);
    land.Place("oak", {-92, 84}, 0, {.scale = 1.25f});
    land.Place("breeding_barn", {-26, 140}, 160);
    return PlantAndFinish(land);
}

Object& BuildStableBackdrop() {
    // No landscape is finished here, so the daylight has to be set directly.
    SetDaylight(TimeOfDay::morning);
    Object& stable = CreateProp("stable_interior");
    stable.SetPosition({0, -0.1f, 2}).SetRotation(Euler(0, 180, 0));
    return stable;
}

}  // namespace Kestrune
