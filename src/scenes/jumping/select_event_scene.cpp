/*
 * Builds the menu in which the player looks through the events and enters one. UIMgr_Events and
 * UINav_SelectHorse sit on the canvas, and the buttons call straight into them. What depends on
 * the chosen event here, the dots and the two arrows, asks the menu for its index each frame, so
 * nothing has to tell them of a change.
 */
#include "competitions/jumping/events_manager.h"
#include "player_data/profile/profile_data.h"
#include "scenes/jumping/jump_scenes.h"
#include "scenes/menus/menu_stage.h"
#include "scenes/overlays/message_boxes.h"
#include "scenes/scenery/backdrop.h"
#include "stable/menus/ui_mgr_events.h"
#include "stable/navigation/ui_nav_select_horse.h"

namespace Kestrune {
namespace {

using namespace Kit;

constexpr int kRivals = 11;

void AddPicture(Image& panel, UIMgr_Events& menu) {
    Image& frame = AddImage(panel, "Frame", SpriteOf(Kit::Surface::well), TopLeft(26, 56, 652, 372));
    menu.imgBackground = AddImage(frame, "imgBackground", {}, Fill(6));
    const auto& events = EventsManager::instance().eventsList;
    Image& dots = AddImage(frame, "Dots", SpriteOf(Kit::Surface::glass), Bottom(0, 14, 180, 32));
    for (int index = 0; index < int(events.size()); ++index) {
        // Pictures are added in the order of the catalogue, so an event and its picture share one
        // index.
        menu.eventImgs.push_back(Sprite::Load("events/" + events[index]->textureBG));
        Image& dot =
            AddImage(dots, "Dot", SpriteOf(Kit::Surface::disc), Sized(16, 16).InRow(index, int(events.size()), 10));
        // The index is captured by value, as the loop variable is gone when this runs. The dot and
        // the menu are held by reference and must outlive the callback.
        EachFrame(dot,
                  [&dot, &menu, index] { dot.color = index == menu.currentIdx() ? kGold : kWhite.WithAlpha(0.7f); });
    }
}

Text& AddFact(Image& panel, int index, std::string name, std::string_view key, std::string_view icon) {
    Image& well = AddImage(panel, "Fact", SpriteOf(Kit::Surface::well), BottomLeft(26, 26, 209, 92).Beside(index));
    AddIcon(well, "Icon", icon, Left(10, 0, 56, 56));
    AddLabel(well, "Label", key, TopLeft(72, 10, 132, 30), kSmall.Left());
    return AddLabel(well, std::move(name), "", BottomLeft(72, 10, 132, 42), kHeading.Left());
}

void AddRivals(Image& panel) {
    AddLabel(panel, "Rivals", "events.rivals", TopRight(26, 52, 330, 38), kStrong.In(kBrown).Left());
    AddDivider(panel, TopRight(26, 90, 330, 8));
    for (int rival = 0; rival < kRivals; ++rival) {
        // Two columns of 162 with a gap of 6 fill the 330 of the heading. The first column is
        // therefore 26 + 162 + 6 = 194 from the right. Names run from "AIName01" to "AIName11".
        AddLabel(panel, fmt::format("AIName{:02}", rival + 1), "", TopRight(194, 104, 162, 34).Cell(rival, 2, 6),
                 kSmall.In(kInk).Left());
    }
}

}  // namespace

void BuildSelectEventScene() {
    // Comes before the menu is built, so that there is a horse and a rider even when the scene is
    // opened by itself.
    SupplyHorseAndRider();
    BuildMeadowBackdrop();
    AddMenuCamera();
    AddWorldMessageBox();

    Canvas& canvas = AddCanvas();
    auto& menu = canvas.object().Add<UIMgr_Events>();
    auto& navigation = canvas.object().Add<UINav_SelectHorse>();
    AddExitAnimation(canvas, navigation);
    AddRoundButton(canvas, "GoMenu", "back", TopLeft(kMargin, 12, 84, 84))
        .onClick.Add(&navigation, &UINav_SelectHorse::GoMenu);
    const Wallet wallet = AddWallet(canvas);
    // Both amounts are read once, as the scene is built.
    wallet.coins.text = std::to_string(ProfileData::instance().coins);
    wallet.gems.text = std::to_string(ProfileData::instance().gems);

    Image& panel = AddPanel(canvas, "panelEvent", Centre(0, -52, 1060, 560));
    menu.txtName = AddRibbon(panel, "txtName", "", Top(0, -32, 560, 72));
    AddPicture(panel, menu);
    // The texts of these two are not kept, so they have to be found by object name, "Cost" and
    // "Prize". The height is handed to the menu directly.
    AddFact(panel, 0, "Cost", "events.entry", "coin");
    AddFact(panel, 1, "Prize", "events.prize", "cup_gold");
    menu.txtObstacleheight = AddFact(panel, 2, "txtObstacleheight", "events.height", "fence");
    AddRivals(panel);

    AddButton(panel, "GoEventRandom", "events.random", BottomRight(26, 122, 330, 68), Tone::brown, "refresh")
        .onClick.Add(&menu, &UIMgr_Events::GoEventRandom);
    AddButton(panel, "GoEvent", "events.enter", BottomRight(26, 26, 330, 88), Tone::green, "play")
        .onClick.Add(&menu, &UIMgr_Events::GoEvent);
    // The arrows are 88 wide and set 96 outwards, which leaves them just outside the panel with 8
    // units between.
    Button& prior = AddRoundButton(panel, "PriorEvent", "left", Left(-96, 0, 88, 88));
    Button& next = AddRoundButton(panel, "NextEvent", "right", Right(-96, 0, 88, 88));
    prior.onClick.Add(&menu, &UIMgr_Events::PriorEvent);
    next.onClick.Add(&menu, &UIMgr_Events::NextEvent);
    // Keeps the index within the catalogue: of four events, the first has no way back and the
    // fourth no way on. An empty catalogue turns both arrows off.
    EachFrame(panel, [&menu, &prior, &next] {
        prior.interactable = menu.currentIdx() > 0;
        next.interactable = menu.currentIdx() + 1 < std::ssize(EventsManager::instance().eventsList);
    });
}

}  // namespace Kestrune
