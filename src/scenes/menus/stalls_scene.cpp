/*
 * Builds the menu in which the player pages through their horses and feeds, grooms, trains or
 * sells them. BuildStallsScene puts three components on one object and passes them by reference to
 * the builders, which store the widgets they make in the components' fields and bind button clicks
 * to the components' methods. What the scene knows after building therefore lives in those
 * components. Order matters: the components exist before any widget, and AddFigureWriter runs last
 * because it copies text references that the wallet and the horse panel must already have set.
 */
#include "engine/graphics/camera.h"
#include "engine/ui/flowchart.h"
#include "scenes/cast/horse_models.h"
#include "scenes/menus/menu_backdrops.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/menus/menu_stage.h"
#include "scenes/menus/stalls_pop_ups.h"
#include "stable/menus/ui_mgr_horses.h"
#include "stable/menus/ui_mgr_items.h"
#include "stable/navigation/ui_nav_stable_horses.h"

namespace Kestrune {
namespace {

using namespace Kit;

// The adult and the foal get the same slot and the same turn, so they would overlap if both were
// shown there. The camera's parent takes its x from the same entry of kStallXs, which keeps models
// and camera lined up when the stalls are moved.
void AddStalls(UIMgr_Horses& row) {
    row.listXPos.assign(std::begin(kStallXs), std::end(kStallXs));
    const auto inFirstSlot = [](std::string name, Template build) -> Object& {
        return Object::Instantiate(std::move(name), std::move(build))
            .SetPosition({kStallXs[0], 0, -22})
            .SetRotation(Euler(0, 302, 0));
    };
    row.modelHorse = inFirstSlot("modelHorse", [](Object& model) { Cast::AddMenuHorse(model); });
    row.modelCalf = inFirstSlot("modelCalf", [](Object& model) { Cast::AddMenuFoal(model); });

    // The camera hangs to the right of what slides, which leaves the horse beside its card.
    row.m_camerera = Object::Create("m_camerera").SetPosition({kStallXs[0], 6, 0}).SetRotation(Euler(0, 180, 0));
    Camera& camera = Camera::CreateMain();
    camera.fieldOfView = 40;
    // The sun stays over its shoulder, or one of the two rows would stand in its own roof's shade.
    EachFrame(camera, [&camera] { camera.daylight.sunBearing = camera.object().forward().z > 0 ? 150 : 25; });
    // The local pose is set after parenting because it is relative to m_camerera. That parent is
    // turned by 180 degrees, so 3.2 along its x is 3.2 towards negative x in the world, and moving
    // the parent alone carries the camera along.
    camera.object().SetParent(row.m_camerera, false);
    camera.object().SetLocalPosition({3.2f, 0, 0}).SetLocalRotation(Euler(3.5f, 0, 0));
}

/// Types out each figure that it was handed.
Flowchart& AddFigureWriter(UIMgr_Items& items) {
    // At this rate a balance of 1250 takes half a second to appear.
    constexpr float kDigitsPerSecond = 8;
    // Each name doubles as the flowchart variable that feeds its text. The block below keeps a
    // copy of this list, so a text assigned to `items` after this call would not be written to.
    const std::vector<std::pair<std::string, Ref<Text>>> figures{{"coins", items.playerCoins_txt},
                                                                 {"gems", items.playerGems_txt},
                                                                 {"cond", items.txtCondition},
                                                                 {"moral", items.txtMorale},
                                                                 {"info", items.txtInfo}};
    for (const auto& [name, text] : figures) {
        auto& typewriter = text->object().Add<Typewriter>();
        // The info text keeps the typewriter's default rate; the four figures get the rate above.
        if (text != items.txtInfo) typewriter.charactersPerSecond = kDigitsPerSecond;
    }
    auto& flowchart = items.object().Add<Flowchart>();
    // A run reads two variables for each text: a boolean such as "coinsB" decides whether to type
    // it, and the string "coins" holds what to type. With only "gemsB" true, the gems are typed
    // and the other four texts stay as they are. The flags are not cleared here, so set them
    // before every run.
    flowchart.AddBlock("WriteUI", {[figures](Flowchart& chart) {
                           for (const auto& [name, text] : figures) {
                               if (!chart.GetBooleanVariable(name + "B")) continue;
                               text->object().Get<Typewriter>()->Write(chart.GetStringVariable(name));
                           }
                           // The block has nothing further to wait for, so it ends itself.
                           chart.StopBlock("WriteUI");
                       }});
    return flowchart;
}

// Adds one small well with an icon, a caption and an empty value, and returns the value for the
// caller to keep. `word` serves as object name, icon name and the end of the "common." key, so all
// three must exist under it. Two wells of 190 with a gap of 8 take 388 of the panel's 440 units.
Text& AddForm(Image& panel, int column, std::string name, const std::string& word) {
    Image& well = AddImage(panel, word, SpriteOf(Surface::well), Top(0, 298, 190, 66).InRow(column, 2, 8));
    AddIcon(well, "Icon", word, Left(12, 0, 44, 44));
    AddLabel(well, "Label", "common." + word, TopLeft(68, 3, 116, 29), kSmall.Left());
    return AddLabel(well, std::move(name), "", BottomLeft(68, 3, 116, 35), kStrong.Left());
}

void AddHorsePanel(Canvas& canvas, UIMgr_Horses& row, UIMgr_Items& items, UINav_StableHorses& navigation) {
    Image& panel = AddPanel(canvas, "panelHorse", Right(kMargin, -44, 440, 592));
    AddHorseCard(panel, items.card);
    // Has to follow AddHorseCard, which fills in the card that is read here.
    items.card.txtName->object().name = "txtHorseName";
    items.txtCondition = AddForm(panel, 0, "txtCondition", "fitness");
    items.txtMorale = AddForm(panel, 1, "txtMorale", "morale");
    items.txtInfo = AddLabel(panel, "txtInfo", "", TopBand(370, 84, 26), kSmall);

    // Returns the tile's click event so that the caller can bind it to whichever component does
    // the work. Four tiles of 96 with gaps of 5 take 399 of the 440 units, so a fifth would not
    // fit at this size.
    const auto action = [&](int column, const char* name, const char* key, const char* icon, Tone tone) -> Event<>& {
        return AddTileButton(panel, name, key, icon, Bottom(0, 20, 96, 112).InRow(column, 4, 5), tone).onClick;
    };
    // One tap on this tile has two listeners, both on the navigation component.
    Event<>& feed = action(0, "GoFeed", "menus.feed", "carrot", Tone::green);
    feed.Add(&navigation, &UINav_StableHorses::GoPopSaleIn);
    feed.Add(&navigation, &UINav_StableHorses::GoFeed);
    action(1, "GroomingHorse", "menus.groom", "brush", Tone::green).Add(&items, &UIMgr_Items::GroomingHorse);
    action(2, "GoTrain", "menus.train", "fence", Tone::cream).Add(&row, &UIMgr_Horses::GoTrain);
    action(3, "Sell_Click", "common.sell", "tag", Tone::cream).Add(&row, &UIMgr_Horses::Sell_Click);
}

void AddPaging(Canvas& canvas, UIMgr_Horses& row, UIMgr_Items& items) {
    RectTransform& arrows = AddGroup(canvas, "Arrows", Bottom(-160, kMargin, 580, 84));
    AddRoundButton(arrows, "PriorHorse", "left", Left(0, 0, 84, 84)).onClick.Add(&row, &UIMgr_Horses::PriorHorse);
    AddRoundButton(arrows, "NextHorse", "right", Right(0, 0, 84, 84)).onClick.Add(&row, &UIMgr_Horses::NextHorse);

    // Shares its centre with the arrows. They leave 580 - 2 * 84 = 412 units between them, so this
    // panel of 388 fits with 12 to spare on each side; widen one only together with the other.
    Image& growth = AddPanel(canvas, "bgCalfProgress", Bottom(-160, kMargin, 388, 84));
    items.bgCalfProgress = growth;
    AddIcon(growth, "Icon", "foal", Left(14, 0, 60, 60));
    AddLabel(growth, "Label", "menus.growing", TopLeft(86, 10, 170, 34), kStrong.Left());
    items.txtCalProgress = AddLabel(growth, "txtCalProgress", "", TopRight(22, 10, 110, 34), kStrong.Right());
    items.barCalfProgress = AddBar(growth, "barCalfProgress", BottomLeft(88, 17, 276, 18));
}

void AddSaleQuestion(Canvas& canvas, UIMgr_Horses& row) {
    const Dialog dialog = AddDialog(canvas, "panelSell", "common.sell", {640, 330});
    row.panelSell = dialog.root.Get<RectTransform>();
    // Starts empty, since the question depends on the horse. The margins leave it 420 by 150 of
    // the dialog's 640 by 330.
    row.textConfirm = AddLabel(dialog.panel, "textConfirm", "", Fill(110, 56, 110, 124));
    AddButton(dialog.buttons, "CancelSell_Click", "common.cancel", Sized(220, 84))
        .onClick.Add(&row, &UIMgr_Horses::CancelSell_Click);
    AddButton(dialog.buttons, "ConfirmSell_Click", "common.sell", Sized(220, 84), Tone::red)
        .onClick.Add(&row, &UIMgr_Horses::ConfirmSell_Click);
    // The question waits closed, and the row keeps its root as panelSell to reach it later.
    dialog.root.SetActive(false);
}

}  // namespace

void BuildStallsScene() {
    BuildAisleBackdrop();
    // All three components share this object, so each can be found from the others through it.
    auto& row = Object::Create("UIMgr").Add<UIMgr_Horses>();
    auto& items = row.object().Add<UIMgr_Items>();
    auto& navigation = row.object().Add<UINav_StableHorses>();
    AddStalls(row);

    const ScreenFrame screen = AddFarmwardScreen("menus.myHorses", "GoMenu");
    screen.back.onClick.Add(&navigation, &UINav_StableHorses::GoMenu);
    AddExitAnimation(screen.canvas, navigation);
    AddMainMenuButton(screen.canvas);
    const Wallet wallet = AddWallet(screen.canvas, "playerCoins_txt", "playerGems_txt");
    items.playerCoins_txt = wallet.coins;
    items.playerGems_txt = wallet.gems;

    AddHorsePanel(screen.canvas, row, items, navigation);
    AddPaging(screen.canvas, row, items);
    AddTackRoom(screen.canvas, items, navigation);
    AddRations(screen.canvas, items, navigation);
    AddSaleQuestion(screen.canvas, row);
    items.flowchartInfos = AddFigureWriter(items);
}

}  // namespace Kestrune
