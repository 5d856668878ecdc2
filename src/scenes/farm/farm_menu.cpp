// The menu over the preview horse.

#include "scenes/facilities/facility_shop.h"
#include "scenes/farm/farm_hud.h"
#include "scenes/farm/farm_scene.h"
#include "scenes/overlays/extras.h"
#include "scenes/overlays/sliding_panel.h"
#include "world_ui/hud/ui_canvas_manager.h"

namespace Kestrune {

using namespace Kit;

namespace {

// Eight cells, all taken by the tiles below; one more tile needs another row here, from which the
// dock's size follows.
constexpr int kColumns = 2, kRows = 4;
constexpr float kTileWidth = 130, kTileHeight = 122, kTileGap = 8, kPadding = 14;

/// The tiles that slide in from the left.
void AddDock(FarmScene& farm, Parent menu) {
    // Counts a gap after every tile and takes the surplus one off again: 2 * 138 + 28 - 8 = 296
    // wide and 4 * 130 + 28 - 8 = 540 high.
    const Vec2 size = Vec2(kColumns, kRows) * (Vec2(kTileWidth, kTileHeight) + kTileGap) + 2 * kPadding - kTileGap;
    UIPanel& dock = AddSlidingPanel(menu, "Dock", BottomLeft(kMargin, kMargin + 30, size.x, size.y), Edge::left);
    dock.time = 0.5f;
    farm.hud.uiPanelsAfterSkip.push_back(dock);

    int index = 0;
    // Each call takes the next cell, so the order of the calls below is the order on the dock.
    const auto tile = [&](std::string name, const std::string& word, std::string_view icon) -> Button& {
        const Place place = TopLeft(kPadding, kPadding, kTileWidth, kTileHeight).Cell(index++, kColumns, kTileGap);
        return AddTileButton(dock, std::move(name), "farm." + word, icon, place);
    };
    const auto option = [&](EUIOptionId id, const std::string& word, std::string_view icon) {
        // Sets nothing but the activator. The screens for the profile and the pets later find the
        // same entry by its id and add the canvas, the return button and the camera.
        farm.Option(id).btnActivator = tile("option_" + word, word, icon);
    };
    option(EUIOptionId::buy, "buy", "horse");
    option(EUIOptionId::stables, "stables", "barn");
    option(EUIOptionId::equip, "equip", "saddle");
    option(EUIOptionId::breeding, "breeding", "foal");
    option(EUIOptionId::train, "train", "whistle");
    // Handed to the hud directly, since it belongs to no canvas option, but made with `tile` so
    // that it takes its turn as the sixth cell.
    farm.hud.btnGoFacilityFromMenu = tile("btnGoFacilityFromMenu", "facilities", "hammer");
    option(EUIOptionId::profile, "profile", "shirt");
    option(EUIOptionId::pets, "pets", "paw");
}

void AddMainActions(UICanvasManager& hud, Parent menu) {
    // The lowest of the three. Negative steps go upward, so walking ends up on top, riding in the
    // middle and the events at the bottom.
    const Place first = BottomRight(kMargin, kMargin + 30, 260, 88);
    hud.btnGoLive = AddButton(menu, "btnGoLive", "farm.walk", first.Below(-2), Tone::green, "walk");
    hud.btnRideHorse = AddButton(menu, "btnRideHorse", "farm.ride", first.Below(-1), Tone::brown, "mount");
    hud.btnEvents = AddButton(menu, "btnEvents", "farm.events", first, Tone::brown, "cup_gold");
}

}  // namespace

// Needs `farm.canvas`, which is empty when the `FarmScene` is made, so `AddFarmHud` has to run
// before this.
void AddFarmMenu(FarmScene& farm) {
    RectTransform& menu = AddGroup(farm.canvas, "Menu");
    // The menu is a canvas option too, under the id `none`, and its canvas is a group on the
    // heads-up display. The reference is used up before the calls below ask for other options,
    // which can add entries to the same list.
    UICanvasOption& preview = farm.Option(EUIOptionId::none);
    preview.canvas = menu;
    preview.initial = true;

    AddPlayerCounters(menu);
    AddMainActions(farm.hud, menu);
    AddDock(farm, menu);
    farm.Option(EUIOptionId::options).btnActivator = AddRoundButton(menu, "option_options", "gear", TopButton(1));
    farm.Option(EUIOptionId::office).btnActivator =
        AddButton(menu, "option_office", "farm.office", TopLeft(478, 19, 160, 66), Tone::brown, "pencil");
    AddFacilityShop(menu, TopRight(374, 19, 258, 66));
    AddExtras(menu, TopRight(kMargin, 96, 60, 60));
    // Hangs on the canvas and not on the menu group, so that it can be seen while the menu is
    // hidden.
    farm.hud.btnSkipIntro = AddButton(farm.canvas, "btnSkipIntro", "farm.skipIntro",
                                      BottomRight(kMargin, kMargin, 220, 84), Tone::brown, "skip");
}

}  // namespace Kestrune
