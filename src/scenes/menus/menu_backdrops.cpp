/*
 * Composes the scenery behind the menus. Each function hands BuildBackdrop a time of day and a
 * callback that paints the ground and places props on a Landscape; the pond also passes a function
 * that shapes the terrain. Positions are pairs of x and z, and a larger z lies farther back as the
 * menu cameras see it. Fences, lanes and rings are matched to each other by their numbers within a
 * function, so shifting one piece can mean shifting its neighbours.
 */
#include "scenes/menus/menu_backdrops.h"

#include "scenes/scenery/backdrop.h"

namespace Kestrune {

void BuildOfficeBackdrop() {
    BuildBackdrop(TimeOfDay::morning, [](Landscape& land) {
        // The lane crosses the origin and leads on toward the office at the back.
        land.paint().Lane(Curved({{4, -30}, {0, 0}, {-5, 24}}), 9, Surface::cobbles);
        land.Place("office", {-9, 38}, 166);
        land.Place("planter", {-12.5f, 17}, 166);
        land.Place("planter_yellow", {2, 21}, 166);
        land.Place("bench", {11, 25}, 176);
        land.Place("lamp_post", {18, 21});
        land.Row("daisies", {{-10, 4}, {-16, 16}}, 6);
        land.Row("lupins", {{8, 12}, {26, 16}}, 8);
        land.Run("picket_fence", {{12, 36}, {70, 44}});
        land.Run("picket_fence", {{-60, 14}, {-28, 27}});
        land.Row("rose_bush", {{20, 33}, {60, 39}}, 15);
        land.Place("blossom_tree", {30, 58}, 30, {.scale = 1.1f});
        land.Place("oak", {-46, 62}, 0, {.scale = 1.3f});
    });
}

void BuildGateBackdrop() {
    BuildBackdrop(TimeOfDay::morning, [](Landscape& land) {
        GroundPaint& paint = land.paint();
        paint.Lane(Curved({{-14, -50}, {-2, 0}, {18, 44}, {48, 110}, {110, 240}, {140, 380}}), 17);
        // The shading follows the circle on which the main menu's PaddockRound runs its horses, 2
        // inside and 2 outside it, so both take the centre and the radius from the same constants.
        paint.Shade(Oval(kGatePaddock, Vec2(kGatePaddockRadius)), 8, 0.14f);
        paint.Reserve(Oval(kGatePaddock, Vec2(kGatePaddockRadius)), 12);
        // The arch fills the gap between the fence that ends at {4, 56} and the one that begins at
        // {38, 46}, where the lane passes.
        land.Place("farm_arch", {21, 52}, 198);
        land.Run("white_fence", Curved({{-110, 50}, {-50, 36}, {-16, 42}, {4, 56}}));
        land.Run("white_fence", {{38, 46}, {100, 24}});
        // This fence closes the paddock behind the horses. They keep within 29 of {-24, 84}, and
        // the nearest point listed here, {6, 62}, is about 37 away.
        land.Run("white_fence", Curved({{6, 62}, {24, 92}, {-4, 128}, {-110, 124}}));
        land.Row("lupins", Curved({{-60, 33}, {-18, 37}, {0, 50}}), 13);
        land.Row("poppies", {{-34, 12}, {-14, 18}}, 10);
        land.Place("stable", {-70, 176}, 160, {.lift = 0.5f});
        land.Place("barn", {96, 130}, 215);
        land.Place("oak", {-104, 150}, 0, {.scale = 1.3f});
        land.Place("blossom_tree", {62, 70}, 40, {.scale = 1.1f});
    });
}

void BuildFairBackdrop() {
    BuildBackdrop(TimeOfDay::noon, [](Landscape& land) {
        land.paint().Fill(Oval({0, 0}, {34, 27}), Surface::sand);
        // The rope runs outside the sand, 40 by 32 against 34 by 27. Its shift of -2 leaves a gap
        // of 3 at the back and 7 at the front.
        land.Run("rope_line", Oval({0, -2}, {40, 32}));
        land.Place("tent_red", {-34, 62}, 160);
        land.Place("tent_yellow", {-4, 80}, 175);
        land.Place("tent_blue", {28, 70}, 195);
        land.Place("tent_green", {60, 54}, 220);
        land.Place("hay_bales", {-18, 46}, 170);
        land.Place("cart", {10, 54}, 120);
        land.Place("barrels", {-50, 42}, 140);
        const Path poles{{-52, 30}, {-24, 36}, {4, 38}, {32, 32}, {56, 14}};
        for (std::size_t i = 0; i < poles.size(); ++i) {
            land.Place("lamp_post", poles[i]);
            // Bunting hangs from the pole before to this one, so the first pole gets none and five
            // poles make four spans.
            if (i > 0) land.Bunting(poles[i - 1], poles[i], 12);
        }
        land.Place("planter", {-19, 26}, 160);
        land.Place("planter_yellow", {9, 27}, 190);
    });
}

void BuildBreedingBackdrop() {
    BuildBackdrop(TimeOfDay::morning, [](Landscape& land) {
        land.paint().Lane({{-12, -4}, {12, -4}}, 16, Surface::grass);
        // The lane to the barn is 13 wide and runs through the opening between the fences, which
        // start 9 to either side of the middle.
        land.paint().Lane({{0, 60}, {0, 130}}, 13);
        land.Place("breeding_barn", {0, 128}, 180);
        // The second pass mirrors the first: x and the trees' yaw change sign and z stays, so a
        // tree at {-40, 76} turned by -70 answers one at {40, 76} turned by 70.
        for (const float side : {-1.f, 1.f}) {
            land.Run("white_fence", Curved({{9 * side, 58}, {46 * side, 50}, {90 * side, 10}}));
            land.Row("rose_bush", {{14 * side, 54}, {60 * side, 38}}, 15);
            land.Row("daisies", {{6 * side, 22}, {36 * side, 14}}, 10);
            land.Place("blossom_tree", {40 * side, 76}, 70 * side, {.scale = 1.15f});
            land.Place("blossom_tree", {78 * side, 96}, 130 * side, {.scale = 1.3f});
        }
    });
}

void BuildFeedingBackdrop(float horseYaw) {
    BuildBackdrop(TimeOfDay::morning, [=](Landscape& land) {
        // The outline ends on its first point, which closes the shape.
        land.paint().Fill(Curved({{0, -24}, {-24, 0}, {-22, 60}, {10, 40}, {22, 0}, {0, -24}}), Surface::earth);
        // The station is set 7.9 ahead of the horse and turned to face it: for a yaw of 74 it gets
        // 254.
        land.Place("feed_station", Beside({}, horseYaw, {0, 7.9f}), horseYaw + 180);
        land.Place("barn", {-16, 92}, 165);
        land.Place("hay_bales", {-15, 24}, 160);
        land.Place("round_bale", {22, 44}, 60);
        land.Place("round_bale", {31, 40}, 100);
        land.Place("wheelbarrow", {8, 20}, 250);
        land.Run("rail_fence", Curved({{12, 70}, {44, 48}, {70, 0}}));
        land.Place("oak_golden", {46, 84}, 0, {.scale = 1.3f});
        land.Place("poplar", {-52, 80});
    });
}

void BuildGroomingBackdrop(float horseYaw) {
    BuildBackdrop(TimeOfDay::morning, [=](Landscape& land) {
        land.paint().Fill(Oval({0, 2}, {22, 18}), Surface::cobbles);
        // The rail's offset turns with the horse too, so a new yaw carries it along; for 232 the
        // rail itself is turned to 142.
        land.Place("hitch_rail", Beside({}, horseYaw, {6, 6}), horseYaw - 90);
        land.Place("wash_stand", {14, 15}, 205);
        land.Place("bucket", {4, -3});
        land.Run("hedge", {{-60, 22}, {-14, 32}, {50, 28}});
        land.Row("rose_bush", {{-34, 20}, {-8, 26}}, 12);
        land.Place("planter_yellow", {-21, 12}, 200);
        land.Place("birch", {-22, 50});
        land.Place("blossom_tree", {6, 56}, 80, {.scale = 1.1f});
        land.Place("stable", {66, 100}, 200);
    });
}

void BuildGrandstandBackdrop() {
    BuildBackdrop(TimeOfDay::noon, [](Landscape& land) {
        land.paint().Fill(Box({0, -10}, {170, 110}), Surface::sand);
        // The boards enclose three sides and stay open toward -z, so that none stands between the
        // arena and a viewer there.
        land.Run("arena_board_blue", {{-84, -20}, {-84, 46}, {84, 46}, {84, -20}});
        land.Place("grandstand_blue", {-26, 64}, 180);
        land.Place("grandstand_red", {36, 64}, 180);
        land.Place("judges_hut", {-70, 62}, 170);
        land.Row("planter", {{-44, 42}, {44, 42}}, 22);
    });
}

void BuildPondBackdrop() {
    constexpr Vec2 kPond{6, 62};
    // The edges run from high to low, so the result is 0 from the rim of an 84 by 50 oval outward
    // and 1 within 0.45 of it. The ground thus sinks by 7 in the middle and isn't lowered at the
    // origin, which lies at 1.24.
    const auto basin = [=](Vec2 at) { return -7 * SmoothStep(1, 0.45f, Length((at - kPond) / Vec2(84, 50))); };
    const auto furnish = [=](Landscape& land) {
        constexpr float kLevel = -1.6f;
        // The shore lies at about 0.82 to 0.83 of the basin's size, where the ground has sunk by
        // 1.5 to 1.8, close to the water's level. Altering the depth, the level or one of the
        // ovals moves the waterline away from the reeds.
        const Path shore = Oval(kPond, {70, 41});
        // The sheet of water is larger than the basin, so that its edge ends under ground that
        // rises above it.
        land.Water(Oval(kPond, {96, 62}), kLevel);
        land.paint().Reserve(shore);
        land.paint().Lane(Curved({{-80, -4}, {0, 0}, {80, -10}}), 10);
        land.Row("reeds", shore, 21);
        const auto afloat = [&](std::string_view prop, Vec2 at, float yaw) {
            // Lifts a prop from the bed to the surface: where the bed is at -7, the lift is 5.4.
            land.Place(prop, at, yaw, {.lift = kLevel - land.terrain().HeightAt(at)});
        };
        afloat("rowing_boat", {-16, 58}, 70);
        for (Vec2 at : {Vec2(8, 44), Vec2(13, 47), Vec2(20, 43)}) afloat("duck", at, 200 + 3 * at.x);
        for (Vec2 at : {Vec2(-4, 42), Vec2(30, 56), Vec2(-30, 48)}) afloat("water_lilies", at, at.x * 9);
        land.Place("bench", {-13, 9}, 165);
        land.Place("willow", {-52, 108}, 0, {.scale = 1.2f});
        land.Place("willow", {70, 96}, 100);
        land.Place("cottage", {4, 136}, 170);
    };
    BuildBackdrop(TimeOfDay::evening, furnish, basin);
}

void BuildParadeBackdrop() {
    BuildBackdrop(TimeOfDay::morning, [](Landscape& land) {
        const Path lawn = Oval({0, 0}, {70, 56});
        land.paint().Fill(lawn, Surface::grass);
        land.paint().Stripes(lawn, 20, 9);
        land.paint().Fill(Oval({0, 0}, {13, 13}), Surface::cobbles);
        // The sand goes on after the cobbles and within them, which leaves a cobbled rim 3 wide.
        land.paint().Fill(Oval({0, 0}, {10, 10}), Surface::sand);
        // The hedge stands 2 outside the lawn's edge, and the flags stand 6 within it.
        land.Run("hedge", Oval({0, 0}, {72, 58}));
        land.Row("flag_green", Oval({0, 0}, {64, 50}), 30);
        land.Row("planter", Curved({{-26, 12}, {-16, 24}, {0, 28}, {16, 24}, {26, 12}}), 16);
        land.Row("poplar", Oval({0, 10}, {110, 96}), 36);
    });
}

void BuildAisleBackdrop() {
    BuildBackdrop(TimeOfDay::morning, [](Landscape& land) {
        land.paint().Fill(Box({0, 0}, {220, 100}), Surface::cobbles);
        for (const float row : {-1.f, 1.f}) {
            // The two rows face each other across the aisle: the one at z -38 has a yaw of 0, the
            // one at 38 has 180.
            for (const float x : {-52.f, 52.f}) land.Place("stable", {x, 38 * row}, row < 0 ? 0 : 180);
            land.Place("barrels", {0, 30 * row});
        }
    });
}

}  // namespace Kestrune
